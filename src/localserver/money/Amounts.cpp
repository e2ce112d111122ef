#include "localserver/money/Amounts.h"

#include "localserver/Rejection.h"

#include <algorithm>

namespace localserver {

Amounts Amounts::Sum(const std::vector<game::MSGUnit>& units) {
    Amounts sum;
    for (const auto& [unit, number] : units) {
        if (unit == game::units::kAds) continue;
        const auto* currency = std::ranges::find(kCurrencies, unit, &Currency::unit);
        Require(currency != kCurrencies.end(), "There is no such currency.", Code::BadRequest);
        sum.*currency->amount += number;
    }
    return sum;
}

} // namespace localserver

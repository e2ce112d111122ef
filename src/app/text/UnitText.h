#pragma once

#include "app/text/NumberExpand.h"
#include "server/records/MSGUnit.h"

namespace game {

/// Cash or bonus cash.
inline bool IsCash(const MSGUnit& amount) {
    return amount.unit == units::kDollar || amount.unit == units::kBonusCash;
}

inline bool IsDiamond(const MSGUnit& amount) {
    return amount.unit == units::kDiamond;
}

/// "$1.5" for cash, else the plain number.
inline std::string AmountText(const MSGUnit& amount) {
    return IsCash(amount) ? NumberExpand::ToCash(amount.number) : NumberExpand::SelfString(amount.number);
}

} // namespace game

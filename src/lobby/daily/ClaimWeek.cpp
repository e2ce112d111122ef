/*
 * Builds a week of day keys from today, or restores one from saved JSON if today still lies in it.
 */
#include "lobby/daily/ClaimWeek.h"

#include "app/LocalTimeManager.h"
#include "server/records/Json.h"

#include <algorithm>

namespace game {

namespace {

std::vector<std::string> ReadKeys(const std::string& json) {
    auto keys = FromJson<std::vector<std::string>>(json, OnBadValue::Fail);
    // Too long a list counts as unreadable; a shorter one passes, since a week may have fewer
    // claims than days.
    if (!keys || keys->size() > ClaimWeek::kDays) return {};
    return std::move(*keys);
}

} // namespace

ClaimWeek ClaimWeek::StartingToday() {
    return {LocalTimeManager::GetNextSevenDay(), {}};
}

std::optional<ClaimWeek> ClaimWeek::Load(const std::string& daysJson, const std::string& claimedJson,
                                         const std::string& today) {
    ClaimWeek week{ReadKeys(daysJson), ReadKeys(claimedJson)};
    // Six days are refused here, as is a full week that ended yesterday.
    if (week.days.size() != kDays || week.IndexOf(today) < 0) return std::nullopt;
    return week;
}

int ClaimWeek::IndexOf(const std::string& day) const {
    const auto found = std::ranges::find(days, day);
    return found == days.end() ? -1 : static_cast<int>(found - days.begin());
}

bool ClaimWeek::IsClaimed(const std::string& day) const {
    return std::ranges::count(claimed, day) > 0;
}

} // namespace game

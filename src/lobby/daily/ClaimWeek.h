#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Seven days in a row with one claim each, as day keys. The daily sign-in and the VIP pass each keep one.
struct ClaimWeek {
    static constexpr int kDays = 7;

    /// Today and the next six days.
    static ClaimWeek StartingToday();
    /// From the two saved lists. Nothing unless they hold seven days with `today` among them; unreadable claims are
    /// none.
    static std::optional<ClaimWeek> Load(const std::string& daysJson, const std::string& claimedJson,
                                         const std::string& today);

    /// -1 for a day outside the week.
    int IndexOf(const std::string& day) const;
    bool IsClaimed(const std::string& day) const;

    std::vector<std::string> days;
    std::vector<std::string> claimed; ///< in the order of claiming
};

} // namespace game

#pragma once

namespace game {

/// The homeland's names towards the outside.
struct HomelandKeys {
    static constexpr const char* UserHomeland = "userhomeland";    ///< preference: the rooms reached
    static constexpr const char* RoomRewardDue = "homelandreward"; ///< preference: the room whose reward is owed
    static constexpr const char* Event_Build = "HomeBuild_";       ///< analytics: a build has started
};

} // namespace game

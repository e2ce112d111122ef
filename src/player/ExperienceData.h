#pragma once

#include <functional>

namespace game {

/// A total of experience, and the level from 1 to 999 that it gives. `UserInfo` owns the player's.
class ExperienceData {
public:
    static constexpr int LEVEL_MAX = 999;

    struct Standing {
        int level = 1;
        float fill = 0; ///< how much of that level is done, 0 to 1
    };

    static Standing Calculation(int target);
    /// The experience that one level costs at `level`.
    static int GetPercentLevelExp(int level);

    int Experience() const { return experience_; }
    int Level() const { return Calculation(experience_).level; }
    float Fill() const { return Calculation(experience_).fill; }

    /// Never reports a level-up.
    void Set(int value) { experience_ = value; }
    /// Reports a level-up once, however many levels it gains.
    void Change(int value);

    std::function<void(int levelOld, int levelNew)> LevelUpCall;

private:
    int experience_ = 0;
};

} // namespace game

#pragma once

#include "engine/core/Process.h"
#include "server/records/Record.h"

#include <array>
#include <vector>

namespace game {

/// Counts towards the day's three challenges, until their reward has been taken.
class ChallengeManager : public engine::Singleton<ChallengeManager> {
public:
    /// The index of a counter, and of its task.
    enum class ChallengeType { Win1st, SpendEntryFeeCash, PlayGames };
    static constexpr int LENGTH = 3;

    struct ChallengeConfig {
        const char* msg;
        int count;           ///< the target
        float countMultiple; ///< the progress that one counted unit makes
    };

    struct ChallengeData {
        bool getReward = false;
        std::vector<int> dataList = std::vector<int>(LENGTH);
        KESTROVA_RECORD(getReward, dataList)
    };

    static constexpr std::array<ChallengeConfig, LENGTH> Configs{{
        {"Win 1st in any game", 1, 1},
        {"Spend $6 entry fee in total", 600, 0.0016667f},
        {"Play 5 games", 5, 0.2f},
    }};

    void Init(bool isNewDay);
    void NewDay();
    const ChallengeData& Data() const { return challengeData_; }
    bool IsCompleted() const { return TasksDone() == LENGTH; }
    /// 0, 0.33, 0.66 or 1.
    float GetTotalPercent() const;

    /// Without `nSave` it goes up with the next upload.
    void UserWin1st(bool nSave);
    /// In cents.
    void SpendEntryFeeCash(int value);
    /// Whether it counted, and so uploaded the save.
    bool PlayGames();
    void UserGetReward();
    void Save(bool updateUI) const;

private:
    int TasksDone() const;
    bool Count(ChallengeType type, int amount);
    void Store(bool updateUI) const;

    ChallengeData challengeData_;
};

} // namespace game

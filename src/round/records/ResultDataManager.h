#pragma once

#include "engine/core/Event.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "round/records/GameResultData.h"

namespace game {

/// A store of the player's matches that lives on the device, for the results page. The lobby shows the server's
/// records instead.
class ResultDataManager : public engine::Singleton<ResultDataManager> {
public:
    static constexpr std::size_t MAX_Completed = 20;

    void Init();
    void SaveCurData() const;
    void SaveCompletedData() const;

    /// Takes the reply to a refresh of `oldRefreshDatas`.
    void UpdateCurResults(const std::vector<MSGRefreshResult>& oldRefreshDatas, std::string_view dataJson);
    void CurToComWithReward(const GameResultData& record);
    void AllCurToCom(engine::Action completion);

    GameAllResultData curData;
    GameAllResultData comData;
    /// A match has moved from one list to the other.
    engine::Event<> changed;

private:
    void CurToCom(const std::string& seqId);
    void CheckComMaxCount();
};

} // namespace game

#pragma once

#include "app/widgets/RowPool.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Process.h"
#include "round/match/RoundScoresUIItem.h"

namespace game {

struct GameResultData;

/// The scoreboard of one match: who has finished, who is still playing, and the open places. After a round it leads
/// back to the lobby, through the prize and the round's experience.
class RoundScoresUICtrl : public engine::Singleton<RoundScoresUICtrl> {
public:
    enum class ScoreUIFrom {
        RoundOver,
        Result ///< a record
    };

    void Init(const engine::Node& panel);
    void Show(ScoreUIFrom from, const MSGBingoResultData& resultData);
    void Show(ScoreUIFrom from, const GameResultData& resultData);
    void Visible(bool visible) const { thisUI_.SetActive(visible); }

private:
    void Open(ScoreUIFrom from, int skinId, const std::string& resultId, int places, std::vector<MSGPlayer> players);
    void FitBoard(int rows) const;
    void ShowButton(std::string_view name) const;
    void ClickClose();
    void ClickCollect();
    void PlayersHide(std::string_view tappedButton, bool thenShowExp);
    void Close(bool showExp) const;
    void CheckShowExpRewardUI() const;

    engine::Node thisUI_;
    engine::Node board_;
    RowPool<RoundScoresUIItem> rows_;
    std::vector<MSGPlayer> players_; // in board order
    MSGUnit selfReward_;
    ScoreUIFrom uiFrom_ = ScoreUIFrom::RoundOver;
    engine::Lifetime showing_;
};

} // namespace game

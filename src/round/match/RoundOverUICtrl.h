#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "server/records/MatchRecords.h"

namespace game {

/// The end of a round: the final score and card, three statistics, and the score's submission on a tap or after ten
/// seconds.
class RoundOverUICtrl : public engine::Singleton<RoundOverUICtrl> {
public:
    /// It borrows `mapBoard`, the card, at each showing.
    void Init(const engine::Node& panel, const engine::Node& mapBoard);
    void Show(const MSGBingoData& bData, int finalScore, bool isFull);
    void Close() const { popup_.Hide(); }

private:
    void ShowAverage();
    void ShowBestToday();
    void ShowAllTime();
    void AllShowCompleted();
    void PopMark(std::string_view name) const;
    void TextShine(int score, std::string_view name, engine::Action next) const;

    void StopAutoTime();
    void Update();
    void ClickSubmit();
    void SubmitScore();
    void ClickLobby();
    void SetText(std::string_view path, std::string_view text) const;

    Popup popup_;
    engine::Node mapBoard_;
    MSGBingoData bingoData_;
    int userScore_ = 0;
    float autoSubmitTimeLeft_ = 0;
};

} // namespace game

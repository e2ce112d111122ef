/*
 * Builds the scoreboard of a match row by row and leads from it back to the lobby. Both forms of
 * Show reduce their data to the same values and meet in Open, which orders the players, picks the
 * title and adds the rows at intervals, with one button after the last. A tap on that button hides
 * the rows from the bottom up and then closes the board. The timed steps go through the guard of
 * showing_, which Open renews, so they belong to one showing.
 */
#include "round/match/RoundScoresUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "app/text/UnitText.h"
#include "app/widgets/AnimationCall.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "lobby/HallUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "lobby/popups/ExpRewardUICtrl.h"
#include "round/GameManager.h"
#include "round/match/MatchPlayers.h"
#include "round/records/GameResultData.h"
#include "round/skins/GameBGAssetsManager.h"

namespace game {

using namespace engine;

namespace {
constexpr float kSecondsPerRow = 0.2f;
/// The way out comes only after the last row, so a match that claims more places than this shows no more.
constexpr int kMostRows = 30;
constexpr int kRowsInView = 7;
/// The height of the title above the rows and the button below them.
constexpr float kAroundRows = 830;
constexpr auto kClose = "RoundCloseBtn";
constexpr auto kCollect = "RoundCollectBtn";
} // namespace

void RoundScoresUICtrl::Init(const Node& panel) {
    showing_.Renew();
    thisUI_ = panel;
    board_ = panel.Require("Middle/Board");
    rows_.Bind(board_.Require("PlayScore"), board_.Require("Pool"));
    // ShowButton leaves its button locked and playing an animation. The call from that animation
    // unlocks the button and switches the animator off, so that the shrinking in PlayersHide
    // doesn't compete with it.
    for (const auto& button : {OnClick(board_, kClose, this, &RoundScoresUICtrl::ClickClose),
                               OnClick(board_, kCollect, this, &RoundScoresUICtrl::ClickCollect)})
        AnimationCall::On(button->GetNode(), [button] {
            button->SetInteractable(true);
            button->GetNode().Get<Animator>()->SetEnabled(false);
        });
    Visible(false);
}

void RoundScoresUICtrl::Show(ScoreUIFrom from, const MSGBingoResultData& resultData) {
    const MSGPlayer* self = FindSelf(resultData.rankList);
    // A list without the signed-in player falls back to skin 0.
    Open(from, self ? self->skinId : 0, resultData.resultId, resultData.pkPlayerCount, resultData.rankList);
}

void RoundScoresUICtrl::Show(ScoreUIFrom from, const GameResultData& resultData) {
    Open(from, resultData.skinId, resultData.resultId, resultData.playerCount, resultData.players);
}

void RoundScoresUICtrl::Open(ScoreUIFrom from, int skinId, const std::string& resultId, int places,
                             std::vector<MSGPlayer> players) {
    showing_.Renew();
    uiFrom_ = from;
    players_ = std::move(players);
    // Finished players move to the front and keep their order, so a player's index is also the
    // rank. Finished, playing, finished becomes finished, finished, playing, and the count is 2;
    // with 3 places the board still waits.
    const auto finished =
        std::stable_partition(players_.begin(), players_.end(), std::not_fn(&MSGPlayer::playing)) - players_.begin();
    // Every place has a finished player; whoever else is listed can't take one any more.
    const bool allFinished = finished >= places;
    // Looked up only after the sorting, since the pointer leads into players_ and the sorting
    // moves its elements.
    const MSGPlayer* self = FindSelf(players_);
    const bool won = self && !self->rewards.empty();
    // Only the first reward is kept. Without one, an empty unit replaces what the last showing
    // left here.
    selfReward_ = won ? self->rewards.front() : MSGUnit{};

    GameBGAssetsManager::Instance().SetTexture(thisUI_.Require<RawImage>("Bg"), skinId);
    SoundManager::GetInstance().PlayRoundScoreShow();
    if (from == ScoreUIFrom::RoundOver) {
        SoundManager::GetInstance().PlayHallBGM();
        GameManager::Instance().HideGameUI();
    }
    HallUICtrl::Instance().Hide();
    if (won) GameManager::Instance().ShowLiHua();

    rows_.ReturnAll();
    board_.Require(kClose).Hide();
    board_.Require(kCollect).Hide();
    board_.Require<Text>("IDShow")->SetText("ID:" + resultId);
    board_.Require("ResultTitle").SetActive(allFinished);
    board_.Require("WaitingTitle").SetActive(!allFinished);
    const auto list = board_.Require<ScrollView>("ScoreView");
    // There is a row for each place, or for each player if more are listed: 5 places with 3
    // players give 5 rows, and 50 places give 30.
    const int rows = std::min(std::max(places, int(players_.size())), kMostRows);
    FitBoard(rows);
    list->ScrollTo(0);

    const auto addRow = [this, list, allFinished](int i) {
        RoundScoresUIItem& row = rows_.Take(list->Content());
        // Beyond the listed players the row gets null and shows an open place.
        row.SetData(allFinished, i, i < std::ssize(players_) ? &players_[i] : nullptr);
        row.Show();
    };
    // Collecting needs all three: a round just played, no place still waiting and a reward for the
    // player. A record offers only the close button, even for a won match.
    const char* button = from == ScoreUIFrom::RoundOver && allFinished && won ? kCollect : kClose;
    FrameScheduler::Instance().DelayLoop(rows, kSecondsPerRow, showing_.Guard(addRow),
                                         showing_.Guard([this, button] { ShowButton(button); }));
    Visible(true);
}

void RoundScoresUICtrl::FitBoard(int rows) const {
    // The list grows up to seven rows and scrolls beyond that. If a row were 100 high, 10 rows
    // would make the board 7 * 100 + 830 = 1530 high, and an empty list would still get room for
    // one.
    const float listHeight = board_.Require("PlayScore").SizeDelta().y * float(std::clamp(rows, 1, kRowsInView));
    board_.SetSize({board_.SizeDelta().x, listHeight + kAroundRows});
}

void RoundScoresUICtrl::ShowButton(std::string_view name) const {
    const Node button = board_.Require(name);
    // The shrinking that PlayersHide started may still be running on this button.
    Tween::KillAll(button);
    button.Get<Button>()->SetInteractable(false);
    button.Get<Animator>()->Play();
    button.Show();
}

void RoundScoresUICtrl::ClickClose() {
    PlayersHide(kClose, true);
}

void RoundScoresUICtrl::ClickCollect() {
    // With a prize to fly, the experience follows that rather than the board's closing.
    const bool flies = IsDiamond(selfReward_) || IsCash(selfReward_);
    PlayersHide(kCollect, !flies);
    if (IsDiamond(selfReward_))
        DiamondFlyUICtrl::Instance().Show(selfReward_.number, [this] { CheckShowExpRewardUI(); });
    if (IsCash(selfReward_)) CashFlyUICtrl::Instance().Show(selfReward_.number, [this] { CheckShowExpRewardUI(); });
}

void RoundScoresUICtrl::PlayersHide(std::string_view tappedButton, bool thenShowExp) {
    const Node button = board_.Require(tappedButton);
    button.Get<Button>()->SetInteractable(false);
    Tween::Scale(button, 0, 0.6f);

    // Counts from the end, so the bottom row leaves first: with 5 rows, step 0 hides index 4 and
    // step 4 hides index 0.
    const auto hideRow = [this](int i) { rows_.Used()[rows_.Used().size() - 1 - i]->Hide(); };
    const auto delayClose = [this, thenShowExp] {
        // The wait is as long as a row's slide in RoundScoresUIItem, so the top row, the last to
        // go, can leave before the board closes.
        FrameScheduler::Instance().Delay(0.8f, showing_.Guard([this, thenShowExp] { Close(thenShowExp); }));
    };
    FrameScheduler::Instance().DelayLoop(int(rows_.Used().size()), kSecondsPerRow, showing_.Guard(hideRow),
                                         showing_.Guard(delayClose));
}

void RoundScoresUICtrl::Close(bool showExp) const {
    HallUICtrl::Instance().Show();
    if (showExp) CheckShowExpRewardUI();
    Visible(false);
}

void RoundScoresUICtrl::CheckShowExpRewardUI() const {
    // A board opened from a record ends here, so looking at it again brings up no experience.
    if (uiFrom_ != ScoreUIFrom::RoundOver) return;
    GameZone::Instance().RoundOverCheck([] { ExpRewardUICtrl::Instance().Show(true, GameZone::RoundExperience); });
}

} // namespace game

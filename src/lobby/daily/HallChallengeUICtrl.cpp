/*
 * Shows the day's challenge tasks and claims their reward from the server. UpdateData reads
 * ChallengeManager and picks which buttons and marks are visible, so Show runs it before the panel
 * appears. A claim changes nothing here until the server answers: success closes the pop-up,
 * records the bonus cash and shows it, while a failure brings back the way out.
 */
#include "lobby/daily/HallChallengeUICtrl.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "lobby/daily/GameDayManager.h"
#include "lobby/popups/AssetsRewardGetUICtrl.h"
#include "player/CashRecordManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

namespace {

constexpr float SmallScale = 0.1f;
constexpr float ShowScale = 1;
constexpr float ShowTime = 0.2f;

} // namespace

void HallChallengeUICtrl::Init(const Node& panel) {
    panel_ = panel;
    // GameDayManager writes to this text each second, even while the pop-up is hidden, so Init
    // must run before its timer starts.
    timeShow_ = panel.Require<Text>("Time");
    OnClick(panel, "BackBtn", this, &HallChallengeUICtrl::ClickBack);
    OnClick(panel, "GetReward", this, &HallChallengeUICtrl::ClickGetReward);
    for (std::size_t i = 0; i < taskItems_.size(); ++i) {
        // The row's node is named by its index, which also picks the task's config and, in
        // UpdateData, its count.
        taskItems_[i].Init(panel.Require(std::to_string(i)));
        taskItems_[i].SetConfig(ChallengeManager::Configs[i]);
    }
    Close();
}

void HallChallengeUICtrl::Show() const {
    SoundManager::Instance().PlayUIPop();
    UpdateData();
    // A tween left from an earlier opening would go on changing the scale against the new one.
    Tween::KillAll(panel_);
    panel_.SetScale(SmallScale);
    panel_.Show();
    Tween::Scale(panel_, ShowScale, ShowTime).With(Ease::OutBack);
}

void HallChallengeUICtrl::UpdateData() const {
    const ChallengeManager& challenge = ChallengeManager::Instance();
    for (std::size_t i = 0; i < taskItems_.size(); ++i) taskItems_[i].SetData(challenge.Data().dataList[i]);
    const bool taken = challenge.Data().getReward;
    // Of GetReward, Prize and Taken exactly one shows: ready to claim, still open, or already
    // claimed. BackBtn is hidden while a reward is ready, so the player claims before leaving.
    const bool claimable = !taken && challenge.IsCompleted();
    panel_.Require("BackBtn").SetActive(!claimable);
    panel_.Require("GetReward").SetActive(claimable);
    panel_.Require("Prize").SetActive(!claimable && !taken);
    panel_.Require("Taken").SetActive(taken);
}

void HallChallengeUICtrl::ClickBack() {
    SoundManager::Instance().PlayUIClose();
    Close();
}

void HallChallengeUICtrl::ClickGetReward() {
    const int amount = GameZone::Instance().GetChallengeReward();
    // Amount and day are copied at the press, because the answer may come after midnight, when
    // GetToday already gives another date.
    const auto reported = [this, amount, day = GameDayManager::GetToday()](bool success) {
        if (!success) return;
        Close();
        // Yesterday's reward leaves today's challenges open.
        if (day == GameDayManager::GetToday()) ChallengeManager::Instance().UserGetReward();
        // Runs whether or not the day has turned, since the report for this amount succeeded.
        CashRecordManager::Instance().AddRecord(CashRecordManager::FROM_Challenge, 0, amount);
        AssetsRewardGetUICtrl::Instance().Show(amount, 0);
    };
    // The server may go on refusing, so a failure opens a way out.
    const auto failed = [this] { panel_.Require("BackBtn").Show(); };
    TalvyGameLogin::Instance().RewardReportData("challenge", "", 0, amount, 0, 0, reported, true, failed);
}

} // namespace game

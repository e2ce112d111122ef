/*
 * Runs the sign-in dialog as one chain of animations. The panel opens, the cells pop in from 0 to
 * 6, and then the tip and the button appear; a successful tap plays the cells away from 6 to 0 and
 * closes the dialog. The button is hidden while the cells move, which keeps taps out of the
 * animations. Callers' actions gather in CloseCall and run at the end.
 */
#include "lobby/daily/DailySignUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/daily/DailySignDataManager.h"

namespace game {

using namespace engine;

namespace {

// The tip shrinks from this size to 1 as it fades in, and swells back to it as it fades out.
constexpr float kTipAwayScale = 1.1f;
constexpr float kTipSeconds = 0.5f;

/// On the scheduler, for the panel that is showing now: once that has gone with its scene, `call` doesn't run.
void DelayFor(const Node& panel, float seconds, Action call) {
    FrameScheduler::Instance().StartRun(FrameScheduler::DelayTime(seconds, [panel, call = std::move(call)] {
        if (panel) call();
    }));
}

} // namespace

void DailySignUICtrl::Init(const Node& panel) {
    popup_.Bind(panel, [this] { BaseShowCompleted(); });
    // Actions left from an earlier panel must not run when the new one closes.
    CloseCall.Clear();
    const Node content = panel.Require("Content");
    btn_ = content.Require("Btn");
    tipText_ = content.Require("TipText");
    OnClick(btn_, "", this, &DailySignUICtrl::Click);

    for (int k = 0; k < ClaimWeek::kDays; ++k) {
        DailySignItem& item = dailyItems_[k];
        item.Init(content.Require(std::to_string(k)));
        item.ShowAnimationCall = [this, k] {
            k + 1 < ClaimWeek::kDays ? dailyItems_[k + 1].ShowAnimation() : AllShowCompleted();
        };
        item.HideAnimationCall = [this, k] { k > 0 ? dailyItems_[k - 1].HideAnimation() : AllHideCompleted(); };
    }
}

void DailySignUICtrl::Show(const std::string& today, const ClaimWeek& week, Action call) {
    // Queued before the check, so that a caller who finds the dialog open still hears of its
    // closing.
    CloseCall.Append(std::move(call));
    if (popup_.IsShowing()) return;

    SoundManager::Instance().PlayUIPop();
    Tween::KillAll(tipText_);
    tipText_.SetOpacity(0);
    tipText_.SetScale(kTipAwayScale);
    btn_.Hide();
    for (const DailySignItem& item : dailyItems_) item.Collapse();
    // Has to follow the collapse, which would turn off the shine that this starts on today's cell.
    SetData(today, week);
    popup_.Open();
}

void DailySignUICtrl::NewDay(const std::string& today, const ClaimWeek& week) const {
    if (popup_.IsShowing()) SetData(today, week);
}

void DailySignUICtrl::SetData(const std::string& today, const ClaimWeek& week) const {
    // This is -1 for a day outside the week: then no cell is current and none has passed.
    const int todayIdx = week.IndexOf(today);
    for (int k = 0; k < ClaimWeek::kDays; ++k)
        dailyItems_[k].SetData(k == todayIdx, week.IsClaimed(week.days[k]), k < todayIdx,
                               DailySignDataManager::DailyRewards(k));
    SetBtnTitle(!week.IsClaimed(today));
}

void DailySignUICtrl::SetBtnTitle(bool canSign) const {
    btn_.Require<Text>("BtnTitle")->SetText(canSign ? "Collect" : "OK");
}

void DailySignUICtrl::BaseShowCompleted() const {
    SoundManager::Instance().PlayDailySignShow();
    dailyItems_.front().ShowAnimation();
}

void DailySignUICtrl::AllShowCompleted() const {
    Tween::Opacity(tipText_, 1, kTipSeconds);
    Tween::Scale(tipText_, 1, kTipSeconds);
    btn_.Show();
}

void DailySignUICtrl::Click() {
    // Hidden until the claim fails or the dialog opens anew, so one tap makes one claim.
    btn_.Hide();
    const auto failed = [this] {
        SetBtnTitle(DailySignDataManager::Instance().TodayCanSign());
        btn_.Show();
    };
    DailySignDataManager::Instance().DoSignIn([this] { HideAnimation(); }, failed);
}

void DailySignUICtrl::HideAnimation() const {
    SoundManager::Instance().PlayDailySignClose();
    Tween::KillAll(tipText_);
    Tween::Opacity(tipText_, 0, kTipSeconds);
    Tween::Scale(tipText_, kTipAwayScale, kTipSeconds);
    DelayFor(popup_.Panel(), 0.3f, [this] { dailyItems_.back().HideAnimation(); });
}

void DailySignUICtrl::AllHideCompleted() {
    // The first cell takes 0.3 seconds to shrink, so `Close` comes at 0.2 and its `Collapse` cuts
    // the rest short.
    DelayFor(popup_.Panel(), 0.2f, [this] { Close(); });
}

void DailySignUICtrl::Close() {
    for (const DailySignItem& item : dailyItems_) item.Collapse();
    popup_.Hide();
    // Comes last, so that the pop-ups it opens find this dialog gone.
    CloseCall();
}

} // namespace game

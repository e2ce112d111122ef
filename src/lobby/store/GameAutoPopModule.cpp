/*
 * Feeds the automatic pop-up sequences one step at a time to the controller that shows each step.
 * An item hands its step to `Launcher`, which holds it back until the rewards have settled, and
 * `Dispatch` then opens the matching pop-up. The callback given to that pop-up returns through
 * `LauncherEnd` to the item it came from, so the item type has to travel along the whole way.
 */
#include "lobby/store/GameAutoPopModule.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "engine/scene/Waits.h"
#include "lobby/daily/DailySignDataManager.h"
#include "lobby/daily/DailyVipStoreDataManager.h"
#include "lobby/daily/WelcomeBackUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "lobby/store/OfferUICtrl.h"

namespace game {

namespace {
constexpr bool DebugLog = false;

/// A claim shows the spinner until it is answered, and its reward flies straight after.
bool RewardsSettled() {
    return !CashFlyUICtrl::Instance().IsShowing() && !DiamondFlyUICtrl::Instance().IsShowing() &&
           !TipLoadingUICtrl::Instance().IsShowing();
}

} // namespace

void GameAutoPopModule::Init() {
    // The exchange clears the flag and returns its old value, so a later call leaves before it can
    // set up the items again. The choice by in-app purchase is therefore made once.
    if (!std::exchange(isLogin_, false)) return;
    // Both items share this call, and the type passed as its first argument tells them apart.
    const auto launch = std::bind_front(&GameAutoPopModule::Launcher, this);
    if (GameZone::Instance().InAppPurchase())
        loginItem.Init(DebugLog, Type_Login, GameAutoPopConfig::AppOpenWithIAP, launch);
    else
        loginItem.Init(DebugLog, Type_Login, GameAutoPopConfig::AppOpenNoIAP, launch);
    outOfAssetsItem.Init(DebugLog, Type_OutOfAssets, GameAutoPopConfig::OutOfAssets, launch);
}

void GameAutoPopModule::Abandon() {
    run_.Renew();
    loginItem.Abandon();
    outOfAssetsItem.Abandon();
}

void GameAutoPopModule::Launcher(int itemType, AutoPopType popType, bool isFirst) {
    if (RewardsSettled()) return Dispatch(itemType, popType, isFirst);
    // Looked at once a frame; a fly that goes with its scene reads as done, so the run can't stay stuck.
    engine::Waits::Get().EachFrameEnd(FrameScheduler::Instance().GetNode(), [=, this, run = run_.Watcher()] {
        // Tested before the rewards, since after `Abandon` the step must not open its pop-up over
        // the new scene. Returning false ends the look at each frame, true keeps it going.
        if (run.expired()) return false;
        if (!RewardsSettled()) return true;
        Dispatch(itemType, popType, isFirst);
        return false;
    });
}

void GameAutoPopModule::Dispatch(int itemType, AutoPopType popType, bool isFirst) {
    const UIOpenType openType = itemType == Type_OutOfAssets ? UIOpenType::OutOfAssets : UIOpenType::Login;
    // Pop-ups that sell answer through `bought`, which tells a purchase from a plain close. The
    // others use `next`, which always continues.
    const auto bought = [this, itemType](bool userBuy) { BuyCloseCall(itemType, userBuy); };
    const auto next = [this, itemType] { LauncherEnd(itemType, AutoPopResultType::Continue); };
    DailySignDataManager& sign = DailySignDataManager::Instance();

    using enum AutoPopType;
    switch (popType) {
    case LastChanceOffer: return LastChanceOfferUICtrl::Instance().Show(openType, isFirst, bought);
    case StarterPacker: return StarterPackerUICtrl::Instance().Show(openType, isFirst, bought);
    case SpecialOffer: return SpecialOfferUICtrl::Instance().Show(openType, isFirst, bought);
    case TimeSpecialOffer: return TimeSpecialOfferUICtrl::Instance().Show(openType, isFirst, bought);
    case DailyVipStore: return DailyVipStoreDataManager::Instance().ClickOpenUI(openType, isFirst, bought);
    // With today's reward already taken nothing opens, so `next` has to run here or the run would
    // wait for a close that never comes.
    case Sign_UI: return sign.TodayCanSign() ? sign.ClickOpenUI(openType, isFirst, next) : next();
    case WelcomeBack: return WelcomeBackUICtrl::Instance().Show(next);
    case MAX_Buy: return;
    }
}

void GameAutoPopModule::LauncherEnd(int itemType, AutoPopResultType endType) {
    if (itemType == Type_Login) loginItem.LauncherEnd(endType);
    if (itemType == Type_OutOfAssets) outOfAssetsItem.LauncherEnd(endType);
}

void GameAutoPopModule::BuyCloseCall(int itemType, bool userBuy) {
    using enum AutoPopResultType;
    // A purchase ends the out-of-assets run but only changes how the login run goes on: type 10
    // with `userBuy` true gives `Complete`, type 0 gives `Skip_Buy`. Without a purchase both give
    // `Continue`.
    const AutoPopResultType afterPurchase = itemType == Type_OutOfAssets ? Complete : Skip_Buy;
    LauncherEnd(itemType, userBuy ? afterPurchase : Continue);
}

} // namespace game

#include "lobby/store/GameAutoPopModule.h"

#include "app/GameZone.h"
#include "lobby/daily/DailySignDataManager.h"
#include "lobby/daily/DailyVipStoreDataManager.h"
#include "lobby/daily/WelcomeBackUICtrl.h"
#include "lobby/store/OfferUICtrl.h"

namespace game {

namespace {
constexpr bool DebugLog = false;
} // namespace

void GameAutoPopModule::Init() {
    if (!std::exchange(isLogin_, false)) return;
    const auto launch = std::bind_front(&GameAutoPopModule::Launcher, this);
    if (GameZone::Instance().InAppPurchase())
        loginItem.Init(DebugLog, Type_Login, GameAutoPopConfig::AppOpenWithIAP, launch);
    else
        loginItem.Init(DebugLog, Type_Login, GameAutoPopConfig::AppOpenNoIAP, launch);
    outOfAssetsItem.Init(DebugLog, Type_OutOfAssets, GameAutoPopConfig::OutOfAssets, launch);
}

void GameAutoPopModule::Abandon() {
    loginItem.Abandon();
    outOfAssetsItem.Abandon();
}

void GameAutoPopModule::Launcher(int itemType, AutoPopType popType, bool isFirst) {
    const UIOpenType openType = itemType == Type_OutOfAssets ? UIOpenType::OutOfAssets : UIOpenType::Login;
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
    const AutoPopResultType afterPurchase = itemType == Type_OutOfAssets ? Complete : Skip_Buy;
    LauncherEnd(itemType, userBuy ? afterPurchase : Continue);
}

} // namespace game

/*
 * Builds the lobby's game page from the current offer list and keeps it up to date. Init binds the
 * nodes and must come first; Start then fills the list, applies the skin and sets the offer
 * buttons. The rows come from a pool, and both the skin update and the per-second tick walk the
 * rows in use. Taps on the quick offers go straight to the pop-up concerned, while the limited
 * offers' buttons also depend on the player's stored limits.
 */
#include "lobby/games/HallGameUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/scenes/ABSceneManager.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/daily/DailyVipStoreDataManager.h"
#include "lobby/daily/HallChallengeUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "lobby/popups/ExpRewardUICtrl.h"
#include "lobby/store/OfferUICtrl.h"
#include "player/DataManager.h"
#include "player/GameDataListMananger.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int Id_DailyBonus = -1;
/// Those with a daily limit come first, in the order of `HallPopStoreType`.
constexpr std::array kOfferButtons{"SpecialOffer", "LastChanceOffer", "StarterPack", "DailyVipSale"};
// Doubles as the bound for keys: 0 to 2 index the button list and are cast to `HallPopStoreType`
// as well, so the two orders must stay in step.
constexpr int kLimitedOffers = 3;

void ClickChallenge() {
    HallChallengeUICtrl::Instance().Show();
}

void ClickSpecialOffer() {
    SpecialOfferUICtrl::Instance().Show(UIOpenType::ActiveClick, true, {});
}

void ClickLastChanceOffer() {
    LastChanceOfferUICtrl::Instance().Show(UIOpenType::ActiveClick, true, {});
}

void ClickStarterPack() {
    StarterPackerUICtrl::Instance().Show(UIOpenType::ActiveClick, true, {});
}

void ClickDailyVipSale() {
    DailyVipStoreDataManager::Instance().ClickOpenUI(UIOpenType::ActiveClick, true, {});
}

void ClickHomeland() {
    // What these lead to needs this scene's pop-ups.
    if (CashFlyUICtrl::Instance().IsShowing() || DiamondFlyUICtrl::Instance().IsShowing() ||
        ExpRewardUICtrl::Instance().CloseCall)
        return;
    ABSceneManager::Instance().GoHomeland();
}

} // namespace

void HallGameUICtrl::Init(const Node& page) {
    page_ = page;
    top_ = page.Require("Top");
    items_.Bind(page.Require("Content/GameItem"), page.Require("Content/Pool"));
    // The time labels are kept here so that the day-time update need not search for them each
    // time.
    for (std::size_t i = 0; i < kOfferButtons.size(); ++i)
        offerTimes_[i] = top_.Require(kOfferButtons[i]).Require<Text>("Time");
    OnClick(top_, "SpecialOffer", ClickSpecialOffer);
    OnClick(top_, "LastChanceOffer", ClickLastChanceOffer);
    OnClick(top_, "StarterPack", ClickStarterPack);
    OnClick(top_, "DailyVipSale", ClickDailyVipSale);
    OnClick(page, "Content/Challenge/Btn", ClickChallenge);
    OnClick(page, "Content/HomelandBtn", ClickHomeland);
}

void HallGameUICtrl::Start() {
    // The rows have to exist before UpdateSkin, which gives each row in use its background and
    // icon; SetData itself sets neither.
    SetData();
    UpdateSkin();
    UpdateChallenge();
    for (const char* button : kOfferButtons) top_.Require(button).SetActive(GameZone::Instance().InAppPurchase());
    // This must follow the loop above, which sets every button by the purchase switch alone. The
    // first three are then narrowed by their limits, while "DailyVipSale" keeps the switch's
    // value.
    for (int key = 0; key < kLimitedOffers; ++key) UpdateQuickStore(key);
    FrameScheduler::SecondUpdate().Add(this, &HallGameUICtrl::SecondUpdate);
}

void HallGameUICtrl::SetData() {
    const Node list = page_.Require("Content/GameView/Viewport/Content");
    // Rows go back to the pool before any are taken, so a rebuild reuses them instead of adding to
    // the old list.
    items_.ReturnAll();
    for (const MSGGameData& offer : GameDataListMananger::Instance().GetData()) items_.Take(list).SetData(offer);
    // Keeps "Safe" behind the rows just taken. With eight children in the list, for instance, it
    // moves to index 7.
    list.Require("Safe").SetSiblingIndex(list.ChildCount() - 1);
    page_.Require("Content/Empty").SetActive(items_.Used().empty());
}

void HallGameUICtrl::UpdateSkin() const {
    UpdateGameIcon();
    UpdateGamesListIcon();
}

void HallGameUICtrl::UpdateGameIcon() const {
    const auto icon = top_.Require<Image>("Icon");
    icon->SetSprite(BingoSkinManager::Instance().GetHallIcon());
    icon->SetNativeSize();
    top_.Require<Text>("Title")->SetText(BingoSkinManager::Instance().GetSkinTitle(false));
}

void HallGameUICtrl::UpdateGamesListIcon() const {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    // The daily bonus has no icon from the skin here; its sprite is borrowed from an image on the
    // page itself.
    const Sprite dailyBonusIcon = page_.Require<Image>("DailyBonusIcon")->GetSprite();
    for (const HallGameViewItem* item : items_.Used()) {
        item->SetGameContentBg(skin.GetGameListBg());
        item->SetGameIcon(item->GetGameId() == Id_DailyBonus ? dailyBonusIcon : skin.GetGamesIcon(item->GetGameId()));
    }
}

void HallGameUICtrl::UpdateChallenge() const {
    const float done = ChallengeManager::Instance().GetTotalPercent();
    page_.Require<Image>("Content/Challenge/Progress")->SetFillAmount(done);
    page_.Require<Text>("Content/Challenge/Value")->SetText(NumberExpand::ToPercent(done));
}

void HallGameUICtrl::UpdateQuickStore(int key) const {
    // Without in-app purchases the button stays as Start left it, hidden. A key of 3 is turned
    // away although a fourth button exists, since that one has no limit to look up.
    if (!GameZone::Instance().InAppPurchase() || key < 0 || key >= kLimitedOffers) return;
    top_.Require(kOfferButtons[key])
        .SetActive(DataManager::Instance().GetPopStoreLimit(static_cast<HallPopStoreType>(key)));
}

void HallGameUICtrl::UpdateDayTime(const std::string& timeString) const {
    // Before Init the labels are unbound too, so an early call has to stop here.
    if (!page_) return;
    for (const auto& time : offerTimes_) time->SetText(timeString);
}

void HallGameUICtrl::SecondUpdate() {
    if (!page_) return;
    for (HallGameViewItem* item : items_.Used()) item->SecondUpdate();
}

} // namespace game

/*
 * Runs the lobby: a strip of five pages side by side, with a common frame and pop-ups around it.
 * Init binds everything to the panel, Start shows the game page and starts the controllers, and
 * Update watches for swipes. The frame asks for a page through SwitchViewCall, upon which
 * SwichView slides the strip and ViewVisible hides the other pages at the end. The remaining
 * methods pass news from the rest of the game on to the controllers concerned.
 */
#include "lobby/HallUICtrl.h"

#include "app/GameConfig.h"
#include "app/GameZone.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "lobby/account/HallAccountUICtrl.h"
#include "lobby/daily/DailyVipStoreUICtrl.h"
#include "lobby/daily/HallChallengeUICtrl.h"
#include "lobby/frame/HallAdaption.h"
#include "lobby/frame/HallCmnUICtrl.h"
#include "lobby/games/HallGameDetailUICtrl.h"
#include "lobby/games/HallGameHelpUICtrl.h"
#include "lobby/games/HallGameUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "lobby/skins/HallSkinUICtrl.h"
#include "lobby/store/HallStoreUICtrl.h"
#include "lobby/store/OfferUICtrl.h"
#include "round/GameManager.h"
#include "round/records/GameRecordDataManager.h"
#include "round/records/HallRecordUICtrl.h"

namespace game {

using namespace engine;

namespace {

constexpr float SwitchTime = 0.2f;
constexpr float SCROLL_LIMIT = 400; // screen pixels
constexpr int kFirstPage = static_cast<int>(TabType::Skin);
constexpr int kGamePage = static_cast<int>(TabType::Game);
constexpr int kLastPage = static_cast<int>(TabType::Account);
// Has to keep the order of TabType without gaps, since Page turns a type into an index by
// subtracting kFirstPage.
constexpr std::array kPageNames{"Skin", "Result", "Game", "Store", "Account"};

} // namespace

struct HallUICtrl::Controllers {
    HallCmnUICtrl frame;
    HallSkinUICtrl skin;
    HallRecordUICtrl record;

    HallGameUICtrl game;
    HallStoreUICtrl store;

    HallAccountUICtrl account;
};

HallUICtrl::HallUICtrl() : ctrls_(std::make_unique<Controllers>()) {}
HallUICtrl::~HallUICtrl() = default;

void HallUICtrl::Init(const Node& panel) {
    hallUI_ = panel;
    view_ = panel.Require("View");
    // Swipes stay off until ViewVisible has put a page on show.
    screenScrollEnable_ = false;
    ctrls_->frame.Init(panel.Require("Common"), resultTip_, storeTip_);
    ctrls_->frame.SwitchViewCall = [this](int type) { SwichView(type); };
    PagesInit();
    PopUpsInit();
    HallAdaption::UIAdaption(panel);
}

void HallUICtrl::PagesInit() {
    ctrls_->skin.Init(view_.Require("Skin"));
    ctrls_->record.Init(view_.Require("Result"), resultTip_);

    ctrls_->game.Init(view_.Require("Game"));
    ctrls_->store.Init(view_.Require("Store"), storeTip_);

    ctrls_->account.Init(view_.Require("Account"));
}

// The pop-ups are singletons and not part of Controllers, so they are bound here to the nodes of
// this panel. The flying diamonds and cash share one mask node.
void HallUICtrl::PopUpsInit() const {
    const Node middle = hallUI_.Require("Common/Middle");
    DiamondFlyUICtrl::Instance().SetMask(middle.Require("Mask"));
    CashFlyUICtrl::Instance().SetMask(middle.Require("Mask"));

    // Above the top bar, as every pop-up's dim is.
    const Node pop = hallUI_.Require("Pop");
    HallChallengeUICtrl::Instance().Init(pop.Require("Challenge"));
    HallGameDetailUICtrl::Instance().Init(pop.Require("GameDetail"));
    HallGameHelpUICtrl::Instance().Init(pop.Require("GameHelp"));
    SpecialOfferUICtrl::Instance().Init(pop.Require("SpecialOffer"));
    LastChanceOfferUICtrl::Instance().Init(pop.Require("LastChanceOffer"));
    TimeSpecialOfferUICtrl::Instance().Init(pop.Require("TimeSpecialOffer"));
    StarterPackerUICtrl::Instance().Init(pop.Require("StarterPacker"));
    DailyVipStoreUICtrl::Instance().Init(pop.Require("DailyVipStore"));
}

void HallUICtrl::Start(bool isReLogin) {
    // Puts the first page on show at once, without a slide, and turns swipes on.
    ViewVisible(kGamePage);
    ctrls_->frame.Start();
    ctrls_->skin.Start();
    ctrls_->record.Start();

    ctrls_->game.Start();
    ctrls_->store.Start();

    ctrls_->account.Start();
    if (isReLogin) ctrls_->frame.ForceToGameView();
}

void HallUICtrl::Update(float /*deltaTime*/) {
    if (Input::Get().KeyDown(Key::A)) GameManager::Instance().TestCheckGameSkin();
    ScreenScroll();
}

Node HallUICtrl::Page(int type) const {
    // at() checks the range, so a type outside the five pages throws instead of reading past the
    // array.
    return view_.Require(kPageNames.at(type - kFirstPage));
}

void HallUICtrl::SwichView(int type) {
    GameZone::Instance().TabType = static_cast<TabType>(type);
    // Called for each switch, with false for the other pages, so that leaving the record page is
    // reported too. This and the line above come before the range check: a type without a page is
    // still noted, but the strip stays where it is.
    GameRecordDataManager::Instance().IsInRecordPage(type == int(TabType::Result));
    if (type < kFirstPage || type > kLastPage) return;

    // No swipe may start another switch while the strip slides. ViewVisible lifts this at the end.
    screenScrollEnable_ = false;
    // A slide from Skin to Account passes the three pages between them, so all have to be visible
    // until it ends.
    for (int page = kFirstPage; page <= kLastPage; ++page) Page(page).Show();
    // Two slides at once would pull the strip to different places, and the end of the older one
    // would hide pages that the newer still needs.
    Tween::KillAll(view_);
    // The game page lies at 0. The store, one to its right, needs the strip at minus one screen
    // width, and Skin, two to its left, at plus two.
    const auto x = static_cast<float>((kGamePage - type) * GameConfig::SCREEN_WIDTH);
    Tween::MoveX(view_, x, SwitchTime).Then([this, type] { ViewVisible(type); });
}

void HallUICtrl::ViewVisible(int type) {
    for (int page = kFirstPage; page <= kLastPage; ++page) Page(page).SetActive(page == type);
    screenScrollEnable_ = true;
}

void HallUICtrl::ScreenScroll() {
    const Input& input = Input::Get();
    const float x = input.PointerPosition().x;
    // Also while the strip moves: a press that began then would otherwise be measured from the one before.
    if (input.PointerDown()) mouseDownPosX_ = x;
    if (!screenScrollEnable_ || !input.PointerHeld()) return;

    HallCmnUICtrl& frame = ctrls_->frame;
    // The limit itself isn't enough: a press at 500 switches left at 901 but not at 900. Dragging
    // to the right brings in the page on the left.
    if (frame.CanLeft() && x - mouseDownPosX_ > SCROLL_LIMIT) {
        // Measuring starts anew from here, so holding the same press needs another 400 pixels for
        // the next page instead of switching again at once.
        mouseDownPosX_ = x;
        frame.SwitchLeftByScroll();
    } else if (frame.CanRight() && x - mouseDownPosX_ < -SCROLL_LIMIT) {
        mouseDownPosX_ = x;
        frame.SwitchRightByScroll();
    }
}

void HallUICtrl::ToStoreView() {
    ctrls_->frame.ToStoreView();
}

void HallUICtrl::ToGameView() {
    ctrls_->frame.ToGameView();
}

void HallUICtrl::UpdateAssets() {
    ctrls_->frame.UpdateAssets();
}

void HallUICtrl::UpdateCash() {
    ctrls_->frame.UpdateCash();
    // Until Init has set hallUI_, the account page has no nodes to write to, so its update is left
    // out. The frame is told in either case.
    if (hallUI_) ctrls_->account.UpdateCash();
}

void HallUICtrl::UpdateDiamondLerp() {
    ctrls_->frame.UpdateDiamondLerp();
}

void HallUICtrl::UpdateExperience(Action completedCall) {
    ctrls_->frame.UpdateExperience(std::move(completedCall));
}

void HallUICtrl::UserLevelUp() {
    ctrls_->skin.UserLevelUp();
}

void HallUICtrl::UpdateSkin() {
    // The skin is shown by the game page as well as the frame, so both have to be told.
    ctrls_->game.UpdateSkin();
    ctrls_->frame.UpdateSkin();
}

void HallUICtrl::RecordReUI() {
    // Without a panel the request is dropped, not kept for later. The store and account updates
    // below do the same.
    if (hallUI_) ctrls_->record.ReUI();
}

void HallUICtrl::ChallengeUpdate() {
    ctrls_->game.UpdateChallenge();
}

void HallUICtrl::QuickStoreLimit(int key) {
    ctrls_->game.UpdateQuickStore(key);
}

void HallUICtrl::UpdateGameDayTime(const std::string& timeString) {
    ctrls_->game.UpdateDayTime(timeString);
}

void HallUICtrl::StoreDiamondUpdate() {
    if (hallUI_) ctrls_->store.DiamondUpdateUI();
}

void HallUICtrl::StoreDailyUpdateUI() {
    if (hallUI_) ctrls_->store.DailyUpdateUI();
}

void HallUICtrl::StoreDailyUpdateTime(const std::string& timeString) {
    if (hallUI_) ctrls_->store.DailyUpdateTime(timeString);
}

void HallUICtrl::UpdateAccountUI() {
    if (hallUI_) ctrls_->account.UIUpdate();
}

} // namespace game

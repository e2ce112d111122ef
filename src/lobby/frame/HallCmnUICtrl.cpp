/*
 * Runs the lobby's two bars: diamonds, cash and experience at the top, and the tabs at the bottom.
 * Init finds the nodes, after which Start fills them from UserInfo and gives the flying diamonds
 * and cash their targets. The plain updates set a figure at once, while the counting ones run from
 * the last stored figure to the new one. A tab press goes through TabClick to SwitchView, which
 * tells the listener and redraws the tabs.
 */
#include "lobby/frame/HallCmnUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/text/NumberExpand.h"
#include "app/util/Saturate.h"
#include "app/widgets/PointTipItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/HallUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "lobby/settings/GameSettingsUICtrl.h"
#include "lobby/store/OfferUICtrl.h"
#include "player/UserInfo.h"

namespace game {

using namespace engine;

namespace {

constexpr float LightStart_EXP = -132;
constexpr float LightDistance = 252;
// The order must follow TabType, which counts from 1: the name at index 0 belongs to the value 1.
constexpr std::array kTabNames{"Skin", "Result", "Game", "Store", "Info"};

constexpr TabType TypeOf(std::size_t tab) {
    return static_cast<TabType>(tab + 1);
}

/// Shows whole numbers on the way, and ends on exactly `to`, which a float may not hold.
void CountUp(int from, int to, float seconds, std::function<void(int)> show, Action done = {}) {
    // A count from 100 to 200 shows 125 at a share of 0.25. Taking the difference in double also
    // keeps it from overflowing an int.
    const auto step = [=](float share) { show(Saturate(from + (static_cast<double>(to) - from) * share)); };
    FrameScheduler::Instance().LerpToTarget(0, 1, seconds, step, std::move(done));
}

} // namespace

void HallCmnUICtrl::Init(const Node& common, PointTipItem& resultTip, PointTipItem& storeTip) {
    top_ = common.Require("Top");
    experience_ = top_.Require("Experience");
    diamondShow_ = top_.Require<Text>("Diamond/Value");
    cashShow_ = top_.Require<Text>("Cash/Value");
    OnClick(top_, "Cash/AddBtn", ClickCashAdd);
    OnClick(top_, "MenuBtn", ClickMenu);

    const Node bottom = common.Require("Bottom");
    for (std::size_t i = 0; i < tabItems_.size(); ++i)
        tabItems_[i].Init(bottom.Require(kTabNames[i]), [this, i] { TabClick(TypeOf(i)); });
    resultTip.Awake(bottom.Require("Result/RedTip"));
    storeTip.Awake(bottom.Require("Store/RedTip"));
}

void HallCmnUICtrl::Start() {
    DiamondFlyUICtrl::Instance().Start(top_.Require("Diamond/Icon"));
    CashFlyUICtrl::Instance().Start(top_.Require("Cash/Icon"));
    UpdateSkin();
    UpdateAssets();
    UpdateExperience();
    // Just notes the open tab: SwitchView isn't run, so neither SwitchViewCall nor the tabs' On
    // and Off are called.
    nowType_ = TabType::Game;
}

void HallCmnUICtrl::UpdateSkin() const {
    // The array starts at 0 and TabType at 1, hence the 1 taken off.
    tabItems_[static_cast<int>(TabType::Game) - 1].UpdateSkin();
}

void HallCmnUICtrl::UpdateAssets() {
    diamondCount_.Renew(); // a count still running would end on an older figure
    diamondValueNow_ = UserInfo::Instance().Diamond();
    diamondShow_->SetText(NumberExpand::SelfString(diamondValueNow_));
    UpdateCash();
}

void HallCmnUICtrl::UpdateCash() const {
    cashShow_->SetText(NumberExpand::ToCash(UserInfo::Instance().Cash_All()));
}

void HallCmnUICtrl::UpdateDiamondLerp() {
    // Stores the new figure and hands back the old one: with 500 held and 650 in UserInfo, the
    // text counts from 500 to 650. A further call starts from 650, even if this count is still
    // running.
    const int from = std::exchange(diamondValueNow_, UserInfo::Instance().Diamond());
    // Guarded by diamondCount_, so that the Renew in UpdateAssets can stop this count from writing
    // over a newer figure.
    CountUp(from, diamondValueNow_, 1,
            diamondCount_.Guard([this](int value) { diamondShow_->SetText(NumberExpand::SelfString(value)); }));
}

void HallCmnUICtrl::UpdateExperience() {
    experienceValueNow_ = UserInfo::Instance().Experience();
    ExperienceUpdate(experienceValueNow_);
}

void HallCmnUICtrl::UpdateExperience(Action completedCall) {
    const int from = std::exchange(experienceValueNow_, UserInfo::Instance().Experience());
    // The guard covers the drawing alone; completedCall goes to the scheduler as it is.
    CountUp(from, experienceValueNow_, 2, Guard([this](int total) { ExperienceUpdate(total); }),
            std::move(completedCall));
}

void HallCmnUICtrl::ExperienceUpdate(int total) const {
    // Worked out afresh from the total at each step, so a count that crosses into a new level
    // changes both level and bar on the way.
    const auto [level, fill] = ExperienceData::Calculation(total);
    experience_.Require<Text>("Level")->SetText(NumberExpand::SelfString(level));
    experience_.Require<Image>("Progress")->SetFillAmount(fill);
    experience_.Require<Text>("Value")->SetText(NumberExpand::ToPercent(fill));
    // The light follows the end of the bar: x is -132 at an empty bar, -6 at half and 120 at a
    // full one.
    experience_.Require("Light").SetX(fill * LightDistance + LightStart_EXP);
}

void HallCmnUICtrl::TabClick(TabType clickType) {
    if (clickType == nowType_) return;
    // Tested before SwitchView overwrites nowType_, which still holds the tab being left. Calling
    // SwitchView directly skips the offer.
    if (nowType_ == TabType::Store && clickType == TabType::Game) PopTimeSpecialOffer();
    SwitchView(clickType);
}

void HallCmnUICtrl::SwitchView(TabType type) {
    // Set before the listener runs, so a TabClick made from there is already judged against the
    // new tab.
    nowType_ = type;
    if (SwitchViewCall) SwitchViewCall(static_cast<int>(type));
    // Goes through the whole row instead of just the two tabs that change, so it comes out right
    // whatever it showed before.
    for (std::size_t i = 0; i < tabItems_.size(); ++i) {
        if (TypeOf(i) == type)
            tabItems_[i].On();
        else
            tabItems_[i].Off();
    }
}

void HallCmnUICtrl::PopTimeSpecialOffer() {
    // The offer is a purchase, so it stays away where in-app purchases are off.
    if (!GameZone::Instance().InAppPurchase()) return;
    TimeSpecialOfferUICtrl::Instance().Show(UIOpenType::ActiveClick, true, {});
}

void HallCmnUICtrl::ClickCashAdd() {
    HallUICtrl::Instance().ToStoreView();
}

void HallCmnUICtrl::ClickMenu() {
    GameSettingsUICtrl::Instance().Show();
}

} // namespace game

/*
 * Pays the reward of a completed room. Show stores the amount in baseReward_, and both buttons
 * lead to OpenReward, which takes it, pays it and swaps the unopened view for the opened one.
 * ClickClose then runs the callback given to Show. If the scene ends first, OnDestory pays
 * whatever is still stored.
 */
#include "homeland/screens/HoomUIPopRoomReward.h"

#include "engine/outside/Preferences.h"
#include "engine/ui/Button.h"
#include "homeland/UserHomeland.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/rooms/HomelandKeys.h"
#include "homeland/screens/DelayedButton.h"
#include "homeland/screens/HomeUIPopCreateList.h"
#include "homeland/screens/VideoButton.h"
#include "player/UserInfo.h"

namespace game {

using namespace engine;

namespace {
constexpr int kVideoFactor = 2;
}

void HoomUIPopRoomReward::Init(const Node& uiNode) {
    popup_.Bind(uiNode);
    notOpendGo_ = uiNode.Require("Middle/NotOpen");
    openBtnGo_ = notOpendGo_.Require("OpenBtn");
    opendGo_ = uiNode.Require("Middle/Opend");
    rewardShow_ = opendGo_.Require<Text>("Reward");
    BindVideoButton(notOpendGo_.Require("AdBtn"), {this, &HoomUIPopRoomReward::ClickAdBtn});
    OnClick(openBtnGo_, "", this, &HoomUIPopRoomReward::ClickOpenBtn);
    OnClick(opendGo_, "CloseBtn", this, &HoomUIPopRoomReward::ClickClose);
}

void HoomUIPopRoomReward::Show(Action call) {
    // A list opened while the last piece was being built would go on showing the finished room.
    HomeUIPopCreateList::Instance().Hide();
    // Has to follow the Hide above, which turns camera scrolling on.
    HomelandConfig::Instance().SetCameraScrollDisable();
    closeCall_ = std::move(call);
    baseReward_ = UserHomeland::Instance().NowRoom().CompletedReward;
    ShowAfterWait(openBtnGo_);
    opendGo_.Hide();
    notOpendGo_.Show();
    popup_.Open();
}

void HoomUIPopRoomReward::ClickOpenBtn() {
    OpenReward(1);
}

void HoomUIPopRoomReward::ClickAdBtn() {
    WatchVideo([this] { OpenReward(kVideoFactor); });
}

void HoomUIPopRoomReward::OpenReward(int factor) {
    // Reads the reward and sets it to 0 in one step, so a second click, or a video that ends after
    // the plain opening, gets 0 and stops at the next line. A reward of 2000 pays 4000 after a
    // video.
    const int finalReward = factor * std::exchange(baseReward_, 0);
    if (finalReward == 0) return;
    UserGetReward(finalReward);
    rewardShow_->SetText("$" + std::to_string(finalReward));
    opendGo_.Show();
    notOpendGo_.Hide();
}

void HoomUIPopRoomReward::UserGetReward(int finalReward) {
    // The two changes belong together: coins saved without the deletion would leave the reward
    // owed, and the deletion alone would lose it.
    engine::Preferences::Get().WriteTogether([finalReward] {
        UserInfo::Instance().UserCoinChange(static_cast<float>(finalReward), true);
        engine::Preferences::Get().Delete(HomelandKeys::RoomRewardDue);
    });
}

void HoomUIPopRoomReward::ClickClose() {
    HomelandConfig::Instance().SetCameraScrollEnable();
    popup_.Hide();
    // Runs last, so the callback finds the pop-up hidden and may itself change the camera
    // scrolling.
    closeCall_();
}

void HoomUIPopRoomReward::OnDestory() {
    // Pays the plain amount and leaves the views alone. Nothing is paid if the reward was already
    // opened.
    if (baseReward_ > 0) UserGetReward(std::exchange(baseReward_, 0));
}

} // namespace game

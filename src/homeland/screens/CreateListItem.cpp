/*
 * Fills one pooled row of the build list and answers its two buttons. SetData stores the key, cost
 * and completed state, which OnCoinChange reads to choose between the buy and the video button.
 * Buying hands the key to the map, while a video pays coins and has the whole list choose its
 * buttons again.
 */
#include "homeland/screens/CreateListItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "homeland/UserHomeland.h"
#include "homeland/map/HomeMapManager.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/screens/HomeUIPopCreateList.h"
#include "homeland/screens/VideoButton.h"
#include "player/UserInfo.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

CreateListItem::CreateListItem(const Node& row) : row_(row) {
    OnClick(row, "BtnEnable", this, &CreateListItem::ClickBuy);
    BindVideoButton(row.Require("BtnDisable"), {this, &CreateListItem::ClickVideo});
}

void CreateListItem::SetData(const std::string& key, Sprite icon, bool isCompleted) {
    const UserHomeland& user = UserHomeland::Instance();
    key_ = key;
    cost_ = user.CostOf(key);
    isCompleted_ = isCompleted;
    row_.SetName(key);
    if (icon) row_.Require<Image>("Icon")->SetSprite(std::move(icon));
    row_.Require<Text>("Name")->SetText(user.NowRoom().Find(key)->name);
    row_.Require<Text>("BtnEnable/Cost")->SetText(fmt::format("${}", cost_));
    row_.Require("Completed").SetActive(isCompleted);
    OnCoinChange(UserInfo::Instance().Coin());
}

void CreateListItem::OnCoinChange(float userCoin) const {
    // At a cost of 500, a player with 500 coins sees the buy button and one with 499 the video
    // button. A completed row shows neither.
    row_.Require("BtnEnable").SetActive(!isCompleted_ && userCoin >= cost_);
    row_.Require("BtnDisable").SetActive(!isCompleted_ && userCoin < cost_);
}

void CreateListItem::ClickBuy() {
    HomeUIPopCreateList::Instance().ClickClose();
    HomeMapManager::Instance().StartQuickBuild(key_);
}

void CreateListItem::ClickVideo() {
    // The reward is worked out at the click and captured by value, since this pooled row may hold
    // another piece by the time the video ends.
    WatchVideo([reward = cost_ * HomelandConfig::Multiple] {
        UserInfo::Instance().UserCoinChange(reward, true);
        HomeUIPopCreateList::Instance().OnCoinChange(UserInfo::Instance().Coin());
    });
}

} // namespace game

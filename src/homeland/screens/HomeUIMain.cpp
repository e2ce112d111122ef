/*
 * Keeps the overlay in step with the player's coins and the progress of the room. The Init that
 * takes a node looks up the widgets and subscribes to the coin and building events. From then on a
 * built piece or a completed room leads to the other Init, which writes the progress anew, and the
 * completion of all rooms hides the progress and the list button.
 */
#include "homeland/screens/HomeUIMain.h"

#include "app/scenes/ABSceneManager.h"
#include "engine/ui/Button.h"
#include "homeland/UserHomeland.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/screens/HomeUIPopCreateList.h"
#include "player/UserInfo.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

void HomeUIMain::Init(const Node& mainRootTrans) {
    backBtn_ = mainRootTrans.Require("LeftTop/BackBtn");
    userCoinShow_ = mainRootTrans.Require<Text>("Top/UserAssets/UserCoin");
    buildProgressGo_ = mainRootTrans.Require("Top/BuildProgress");
    buildProgressFill_ = buildProgressGo_.Require<Image>("ProgressFill");
    buildProgressValue_ = buildProgressGo_.Require<Text>("Value");
    openListBtnGo_ = mainRootTrans.Require("LeftBottom/OpenListBtn");
    OnClick(backBtn_, "", this, &HomeUIMain::ClickBack);
    OnClick(openListBtnGo_, "Btn", this, &HomeUIMain::ClickOpenList);

    // Subscribing comes after the lookups, because the handlers write to those widgets.
    UserInfo::Instance().RegisterCoinChange({this, &HomeUIMain::OnCoinChange});
    UserHomeland& user = UserHomeland::Instance();
    user.RoomBuildedCall.Add(this, &HomeUIMain::OnRoomBuilded);
    user.NowRoomCompletedCall.Add(this, &HomeUIMain::OneRoomCompleted);
    user.AllRoomsCompletedCall.Add(this, &HomeUIMain::BuildingCompleted);
}

void HomeUIMain::Init() {
    const UserHomeland& user = UserHomeland::Instance();
    const std::size_t built = user.RoomDetail().size();
    const std::size_t total = user.NowRoom().Config.size();
    buildProgressValue_->SetText(fmt::format("{}/{}", built, total));
    // With 9 of 27 pieces built, the text reads 9/27 and the bar is a third full. Without the
    // casts the whole-number division would give 0 until the last piece.
    buildProgressFill_->SetFillAmount(static_cast<float>(built) / static_cast<float>(total));
}

void HomeUIMain::OnCoinChange(float coin) {
    userCoinShow_->SetText(HomelandConfig::CoinText(coin));
}

void HomeUIMain::BuildingCompleted() {
    buildProgressGo_.Hide();
    openListBtnGo_.Hide();
}

void HomeUIMain::ClickBack() {
    ABSceneManager::Instance().GoGame();
    // Drops the listener after the first click, so another click while the scene changes doesn't
    // ask for the game again. Init adds it anew at the next visit.
    backBtn_.Get<Button>()->onClick.Clear();
}

void HomeUIMain::ClickOpenList() {
    HomeUIPopCreateList::Instance().Show();
}

} // namespace game

/*
 * Builds the list of pieces anew at each opening, from pooled rows. Show stops the camera, then
 * adds the open pieces and after them the finished ones, and Hide lets the camera scroll again.
 * OnCoinChange passes a new coin count on to the rows in use.
 */
#include "homeland/screens/HomeUIPopCreateList.h"

#include "app/GameZone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "homeland/UserHomeland.h"
#include "homeland/rooms/HomelandConfig.h"

namespace game {

using namespace engine;

namespace {
constexpr float kTabletMargin = 90;
}

void HomeUIPopCreateList::Init(const Node& canvasRect, const Node& uiNode) {
    popup_.Bind(uiNode);
    uiRootRect_ = canvasRect;
    createView_ = uiNode.Require("Bg/CreateView");
    viewParent_ = createView_.Require("Viewport/Content");
    iconSpritePool_ = uiNode.Require("IconSpritePool");
    items_.Bind(uiNode.Require("Bg/Item"), uiNode.Require("Bg/Pool"));
    OnClick(uiNode, "Bg/Close", this, &HomeUIPopCreateList::ClickClose);
}

void HomeUIPopCreateList::Show() {
    HomelandConfig::Instance().SetCameraScrollDisable();
    const UserHomeland& user = UserHomeland::Instance();
    // Pieces still being built count as done here, so their rows show no buy button and they can't
    // be bought a second time.
    const PieceKeys done = user.BuildedAndBuildingKeys();
    // Without this the rows of the last opening would stay in use beside the new ones.
    items_.ReturnAll();
    for (const RoomConfig::Opening& open : user.NowRoom().OpenPieces(done)) CreateItem(open.key, false);
    for (const std::string& key : done) CreateItem(key, true);
    createView_.Get<ScrollView>()->ScrollTo(0);
    popup_.Open();
}

void HomeUIPopCreateList::CreateItem(const std::string& key, bool isCompleted) {
    // Icons are looked up by name: a node for the room, and in it a child named after the piece's
    // key.
    const Node icon = iconSpritePool_.Find(UserHomeland::Instance().NowBuildingRoomName()).Find(key);
    CreateListItem& item = items_.Take(viewParent_);
    item.SetData(key, icon.Get<Image>()->GetSprite(), isCompleted);
    // Leaves the margin free on both sides: a canvas 1000 wide gives rows of 820.
    if (GameZone::Instance().isTablet) item.SetWidth(uiRootRect_.Size().x - 2 * kTabletMargin);
}

void HomeUIPopCreateList::Hide() {
    HomelandConfig::Instance().SetCameraScrollEnable();
    popup_.Hide();
}

void HomeUIPopCreateList::ClickClose() {
    Hide();
}

void HomeUIPopCreateList::OnCoinChange(float userCoin) {
    for (const CreateListItem* item : items_.Used()) item->OnCoinChange(userCoin);
}

} // namespace game

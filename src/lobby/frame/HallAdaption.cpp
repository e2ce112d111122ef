#include "lobby/frame/HallAdaption.h"

#include "app/GameConfig.h"
#include "app/GameZone.h"
#include "lobby/settings/FQAUICtrl.h"

namespace game::HallAdaption {

using namespace engine;

namespace {

constexpr float kTopSink = 143;
constexpr float kBottomRise = 72;
constexpr float kFullSinkExcess = 552; // the extra height at which both are reached
constexpr float kOfferBarHeight = 350;

/// Moves a centred rectangle's upper and lower edges upwards.
void MoveEdges(const Node& node, float top, float bottom) {
    node.SetSizeDelta(node.SizeDelta() + Vec2(0, top - bottom));
    node.MoveBy({0, (top + bottom) / 2});
}

void InsetBars(const Node& hall, float top, float bottom) {
    hall.Require("Common/Top").MoveBy({0, top});
    hall.Require("Common/Bottom").MoveBy({0, bottom});
    MoveEdges(hall.Require("Pop/Challenge/Bg"), top, 0);
    for (const char* area : {"View/Skin/View", "View/Result/View", "View/Store/View", "View/Account/View"})
        MoveEdges(hall.Require(area), top, bottom);
    hall.Require("View/Result/Bottom").MoveBy({0, bottom});
    FQAUICtrl::Instance().Adaption(top);
}

} // namespace

void UIAdaption(const Node& hall) {
    const GameZone& zone = GameZone::Instance();
    const float excess = zone.PhoneUIHeight - GameConfig::SCREEN_HEIGHT;
    // A phone a little squatter than the reference keeps the panel as it is drawn, offer bar and all.
    if (excess < 0 && !zone.isTablet) return;
    const float share = Clamp01(excess / kFullSinkExcess);
    const float top = -kTopSink * share;
    const float bottom = kBottomRise * share;
    if (excess > 0) InsetBars(hall, top, bottom);

    // Both hang from the page's upper edge, so only the list's lower edge has to follow the screen's height.
    const Node offerBar = hall.Require("View/Game/Top");
    offerBar.SetActive(zone.InAppPurchase());
    offerBar.MoveBy({0, top});
    MoveEdges(hall.Require("View/Game/Content"), top + (zone.InAppPurchase() ? 0 : kOfferBarHeight), bottom - excess);
}

} // namespace game::HallAdaption

/*
 * Shows one number on a ball and hands that number to `ClickCall` when the ball is tapped.
 */
#include "round/tools/GoldenBallUIItem.h"

#include "round/caller/BallFace.h"

namespace game {

void GoldenBallUIItem::Init(const engine::Node& node) {
    Bind(node, "Bg", {this, &GoldenBallUIItem::Click});
    btnEnable_ = true;
}

void GoldenBallUIItem::SetValue(int value) {
    value_ = value;
    ShowBallFace(GetNode(), value);
}

void GoldenBallUIItem::Click() {
    // A disabled ball ignores the tap here, while listeners added through `AddCall` sit on the
    // button itself and don't pass this check.
    if (!btnEnable_) return;
    ClickCall(value_);
}

} // namespace game

/*
 * Shows the tip's node and hides it again when its OK button is tapped.
 */
#include "lobby/account/WithdrawTipItem.h"

#include "engine/ui/Button.h"

namespace game {

using namespace engine;

void WithdrawTipItem::Init(const Node& node) {
    thisUI_ = node;
    OnClick(node, "Bg/OK", this, &WithdrawTipItem::ClickOK);
}

void WithdrawTipItem::ClickOK() const {
    Visible(false);
}

} // namespace game

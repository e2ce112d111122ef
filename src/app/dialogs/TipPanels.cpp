/*
 * Hands each common dialog its own child of the layout, found by name, in place of any earlier
 * panel. TipCmnUICtrl may open at once here, if its message is still unanswered.
 */
#include "app/dialogs/TipPanels.h"

#include "app/dialogs/BigMsgTipUICtrl.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/dialogs/TipMsgUICtrl.h"
#include "app/dialogs/TipUpdatingUICtrl.h"

namespace game {

void BindTipPanels(const engine::Node& tip) {
    TipLoadingUICtrl::Instance().Init(tip.Require("Loading"));
    TipCmnUICtrl::Instance().Init(tip.Require("CmnTipUI"));
    TipMsgUICtrl::Instance().Init(tip.Require("MsgTipUI"));
    BigMsgTipUICtrl::Instance().Init(tip.Require("BigMsgTipUI"));
    TipUpdatingUICtrl::Instance().Init(tip.Require("UpdatingUI"));
}

} // namespace game

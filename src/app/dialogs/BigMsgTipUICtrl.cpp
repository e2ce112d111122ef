/*
 * Shows one message on the panel that Init has bound and hidden. The text is set before the panel
 * appears, so the previous message isn't seen.
 */
#include "app/dialogs/BigMsgTipUICtrl.h"

#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

void BigMsgTipUICtrl::Init(const Node& panel) {
    thisGo_ = panel;
    OnClick(panel, "MaskBtn", this, &BigMsgTipUICtrl::ClickClose);
    SetVisible(false);
}

void BigMsgTipUICtrl::Show(std::string_view tip) const {
    SoundManager::GetInstance().PlayUIPop();
    thisGo_.Require<Text>("Content/Msg")->SetText(tip);
    SetVisible(true);
}

} // namespace game

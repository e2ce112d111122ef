/*
 * Opens and closes the help panel with the matching sounds, and sends both of its buttons to one
 * handler so that either way out behaves the same.
 */
#include "lobby/games/HallGameHelpUICtrl.h"

#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace game {

void HallGameHelpUICtrl::Init(const engine::Node& panel) {
    popup_.Bind(panel);
    for (const char* button : {"Content/CloseBtn", "Content/OKBtn"})
        OnClick(panel, button, this, &HallGameHelpUICtrl::ClickClose);
}

void HallGameHelpUICtrl::Show() const {
    SoundManager::Instance().PlayUIPop();
    popup_.Open();
}

void HallGameHelpUICtrl::ClickClose() const {
    SoundManager::Instance().PlayUIClose();
    popup_.Hide();
}

} // namespace game

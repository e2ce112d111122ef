/*
 * Asks before a round is left: quitting runs the action given to Show, and resuming just closes
 * the popup.
 */
#include "round/pause/GameEndResureUICtrl.h"

#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

void GameEndResureUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    OnClick(panel, "Content/Resume", this, &GameEndResureUICtrl::ClickResume);
    OnClick(panel, "Content/Quit", this, &GameEndResureUICtrl::ClickQuit);
}

void GameEndResureUICtrl::Show(Action quitCall) {
    SoundManager::GetInstance().PlayUIPop();
    quitGameCall_ = std::move(quitCall);
    popup_.Open();
}

void GameEndResureUICtrl::Close() {
    // Resuming drops the action too, so it doesn't outlast the popup.
    quitGameCall_.Clear();
    popup_.Hide();
}

void GameEndResureUICtrl::ClickResume() {
    SoundManager::GetInstance().PlayUIClose();
    Close();
}

void GameEndResureUICtrl::ClickQuit() {
    SoundManager::GetInstance().PlayUIClose();
    // Has to run before Close, which clears the action.
    quitGameCall_();
    Close();
}

} // namespace game

/*
 * Runs the pause dialog from opening to one of its exits. Show stores the two callbacks and
 * redraws the switches before the popup opens. Resume and the close button both end in
 * ContinueGame, while EndNow hands the quit callback to a second dialog.
 */
#include "round/pause/GamePauseUICtrl.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "round/pause/GameEndResureUICtrl.h"

namespace game {

using namespace engine;

void GamePauseUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    const Node content = panel.Require("Content");
    OnClick(content, "CloseBtn", this, &GamePauseUICtrl::ClickClose);
    OnClick(content, "Resume", this, &GamePauseUICtrl::ClickResume);
    OnClick(content, "EndNow", this, &GamePauseUICtrl::ClickEndNow);
    content.Require<Text>("TimeTotal")
        ->SetText(NumberExpand::SelfString(GameZone::Instance().MaxGameTimeSeconds() / 60));
    switches_.Init(content);
    // Starts hidden with no callbacks held.
    Close();
}

void GamePauseUICtrl::Show(Action continueCall, Action quitCall) {
    SoundManager::GetInstance().PlayUIPop();
    continueCall_ = std::move(continueCall);
    quitGameCall_ = std::move(quitCall);
    switches_.Refresh();
    popup_.Open();
}

void GamePauseUICtrl::UpdateTime(std::string_view text) const {
    popup_.Panel().Require<Text>("Content/Time")->SetText(text);
}

void GamePauseUICtrl::Close() {
    continueCall_.Clear();
    quitGameCall_ = nullptr;
    popup_.Hide();
}

void GamePauseUICtrl::ClickResume() {
    ContinueGame();
}

void GamePauseUICtrl::ClickClose() {
    SoundManager::GetInstance().PlayUIClose();
    ContinueGame();
}

void GamePauseUICtrl::ClickEndNow() {
    // Passes a copy, so quitGameCall_ stays set and EndNow works again if the player backs out of
    // the question.
    GameEndResureUICtrl::Instance().Show(quitGameCall_);
}

void GamePauseUICtrl::ContinueGame() {
    // Must precede Close, which clears continueCall_ and would leave nothing to call.
    continueCall_();
    Close();
}

} // namespace game

#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// Asks, over the pause dialog, whether to end the round with the score so far.
class GameEndResureUICtrl : public engine::Singleton<GameEndResureUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show(engine::Action quitCall);
    void Close();
    void Visible(bool visible) const { popup_.Panel().SetActive(visible); }

private:
    void ClickResume();
    void ClickQuit();

    Popup popup_;
    engine::OneShot<> quitGameCall_;
};

} // namespace game

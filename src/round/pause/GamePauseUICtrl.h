#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "round/pause/SettingsSwitches.h"

namespace game {

/// The pause dialog: resume or end the round, the time left to its deadline, and the sound switches.
class GamePauseUICtrl : public engine::Singleton<GamePauseUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show(engine::Action continueCall, engine::Action quitCall);
    void UpdateTime(std::string_view text) const;
    /// Without calling back.
    void Close();
    void Visible(bool visible) const { popup_.Panel().SetActive(visible); }
    bool IsShowing() const { return popup_.IsShowing(); }

private:
    void ClickResume();
    void ClickClose();
    void ClickEndNow();
    void ContinueGame();

    Popup popup_;
    SettingsSwitches switches_;
    engine::OneShot<> continueCall_;
    engine::Action quitGameCall_;
};

} // namespace game

#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "round/pause/SettingsSwitches.h"

namespace game {

/// The lobby's settings: the three switches, the ways to help and support, and the account buttons.
class GameSettingsUICtrl : public engine::Singleton<GameSettingsUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// Shows the account buttons that fit the user record. Does nothing while there is no panel.
    void Start() const;
    void Show() const;

private:
    void ClickClose() const;
    void ClickHowPlay() const;
    void ClickFAQ() const;
    void ClickSupport() const;
    void ClickRegister() const;
    void ClickSignIn() const;

    Popup popup_;
    SettingsSwitches switches_;
};

} // namespace game

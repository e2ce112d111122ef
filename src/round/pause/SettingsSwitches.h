#pragma once

#include "round/pause/GameSettingsItem.h"

namespace game {

/// The three switches "Sound", "Music" and "Vibration", as the pause dialog and the lobby's settings have them.
class SettingsSwitches {
public:
    /// Its owner must outlive the buttons' taps, as a singleton does.
    void Init(const engine::Node& parent);
    /// Shows the current settings.
    void Refresh() const;

private:
    void ClickSound() const;
    void ClickMusic() const;
    void ClickVirbation() const;

    GameSettingsItem soundItem_, musicItem_, vibrationItem_;
};

} // namespace game

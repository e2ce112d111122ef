/*
 * Ties three buttons to the settings held in GameZone. A tap asks SoundManager for the opposite of
 * the current setting, and Refresh then redraws all three switches from GameZone, so no state is
 * kept here.
 */
#include "round/pause/SettingsSwitches.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

void SettingsSwitches::Init(const Node& parent) {
    // The button's own node becomes the switch, so "On" and "Off" must be its direct children.
    soundItem_ = GameSettingsItem(OnClick(parent, "Sound", this, &SettingsSwitches::ClickSound)->GetNode());
    musicItem_ = GameSettingsItem(OnClick(parent, "Music", this, &SettingsSwitches::ClickMusic)->GetNode());
    vibrationItem_ = GameSettingsItem(OnClick(parent, "Vibration", this, &SettingsSwitches::ClickVirbation)->GetNode());
}

void SettingsSwitches::Refresh() const {
    const GameZone& zone = GameZone::Instance();
    soundItem_.State(zone.SoundEnable);
    musicItem_.State(zone.MusicEnable);
    vibrationItem_.State(zone.VibrateEnable);
}

void SettingsSwitches::ClickSound() const {
    // The new value is worked out from the setting at the time of the tap, not from what the
    // switch shows.
    SoundManager::GetInstance().SetSound(!GameZone::Instance().SoundEnable, true);
    Refresh();
}

void SettingsSwitches::ClickMusic() const {
    SoundManager::GetInstance().SetMusic(!GameZone::Instance().MusicEnable, false);
    Refresh();
}

void SettingsSwitches::ClickVirbation() const {
    SoundManager::GetInstance().SetVibration(!GameZone::Instance().VibrateEnable, true);
    Refresh();
}

} // namespace game

#pragma once

#include "engine/core/Process.h"
#include "engine/outside/Device.h"

namespace game {

/// The game's way to the device's haptics.
class PhoneVibrationsManager : public engine::Singleton<PhoneVibrationsManager> {
public:
    void Start() { engine::Device::Get().StartHaptics(); }
    void TriggerLightImpact() { engine::Device::Get().Vibrate(engine::Device::Impact::Light); }
    void TriggerMediumImpact() { engine::Device::Get().Vibrate(engine::Device::Impact::Medium); }
};

} // namespace game

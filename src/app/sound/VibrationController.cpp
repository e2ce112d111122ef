/*
 * Awake puts the component in process-wide state and starts the haptics that OnDestroy stops.
 * Instance() reads that state, so a caller gets to Impact() only after some component has woken.
 */
#include "app/sound/VibrationController.h"

#include "engine/core/Process.h"
#include "engine/outside/Device.h"

namespace game {

using namespace engine;

Ref<VibrationController> VibrationController::Instance() {
    return Process::State<Ref<VibrationController>>();
}

void VibrationController::Impact() const {
    if (vibrate) Device::Get().Vibrate(Device::Impact::Light);
}

void VibrationController::Awake() {
    Process::State<Ref<VibrationController>>() = Ref(*this);
    Device::Get().StartHaptics();
}

void VibrationController::OnDestroy() {
    Device::Get().StopHaptics();
}

} // namespace game

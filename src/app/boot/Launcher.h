#pragma once

#include "engine/scene/Component.h"

namespace game {

class PreLoading;

/// Runs the start-up, once for the process: screen, sound, services, sign-in, the saved game, a new player's profile,
/// and the three loads that the loading screen waits for. Its node survives scene changes.
class Launcher : public engine::Component {
public:
    /// Marks the data as loaded without waiting for it.
    void SetDataCompleted();

private:
    void Start() override;

    void AdaptScreen();
    void CheckNewUser();
    void ShowProfileEditor();
    void GetBaseData();
    void DataItemCompleted();
    void OnApplicationPause(bool paused);

    engine::Node canvas_;
    engine::Ref<PreLoading> preLoading_;
    int nowData_ = 0;
};

} // namespace game

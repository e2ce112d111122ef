/*
 * Runs one scene switch at a time as a small state machine: a request moves it from Show, the idle
 * state, to AB or straight to Loading, and Update carries it through Complete back to Show.
 */
#include "app/scenes/SceneABLoader.h"

#include "app/PersistentObject.h"
#include "engine/assets/Bundles.h"
#include "engine/scene/Scenes.h"

namespace game {

using namespace engine;

namespace {
constexpr float Progress_ABCompleted = 0.4f;
constexpr float Progress_SceneCompleted = 0.6f;
} // namespace

SceneABLoader& SceneABLoader::Instance() {
    return PersistentObject<SceneABLoader>("SceneABLoader");
}

bool SceneABLoader::StartSceneChange(SceneConfigs::SceneType type, Calls calls) {
    const auto info = SceneConfigs::Find(type);
    if (IsWorking() || !info) return false;
    allowSceneActivation_ = false;
    abName_ = info->abName;
    sceneName_ = info->sceneName;
    calls_ = std::move(calls);

    // A bundle opened by an earlier switch is not requested again.
    if (opened_.contains(abName_)) {
        StartLoading();
        Report(Progress_ABCompleted);
    } else {
        sceneState_ = SceneAsyncStates::AB;
        abRequest_ = Bundles::Get().Request(abName_);
    }
    return true;
}

void SceneABLoader::Show() {
    // Kept as a flag too, since this may come before the load exists; StartLoading then passes it
    // on.
    allowSceneActivation_ = true;
    if (sceneAsync_) sceneAsync_->allowActivation = true;
}

void SceneABLoader::StartLoading() {
    sceneState_ = SceneAsyncStates::Loading;
    sceneAsync_ = Scenes::Get().Load(abName_, sceneName_, allowSceneActivation_);
}

void SceneABLoader::Update() {
    if (!IsWorking()) return;
    if (sceneState_ == SceneAsyncStates::AB) {
        Report(abRequest_->done ? Progress_ABCompleted : 0);
        if (!abRequest_->done) return;
        opened_.insert(abName_);
        return StartLoading();
    }
    if (sceneAsync_->failed) return Finish(calls_.failed);

    // The bundle counts for 0.4 and the scene for 0.6, so a half-loaded scene reports 0.7.
    Report(Progress_ABCompleted + Progress_SceneCompleted * sceneAsync_->progress);
    if (sceneState_ == SceneAsyncStates::Complete) {
        if (sceneAsync_->done) Finish(calls_.shown);
    } else if (sceneAsync_->progress >= SceneLoad::kHeldBack) {
        sceneState_ = SceneAsyncStates::Complete;
        // Emptied as it is taken, so it cannot run twice.
        OneShot<>(std::exchange(calls_.loaded, nullptr))();
    }
}

void SceneABLoader::Report(float progress) const {
    if (calls_.progress) calls_.progress(progress);
}

// Takes a copy, because calls_ is cleared first; being idle by then, the callback may start
// another switch.
void SceneABLoader::Finish(Action call) {
    sceneState_ = SceneAsyncStates::Show;
    sceneAsync_.reset();
    calls_ = {};
    if (call) call();
}

} // namespace game

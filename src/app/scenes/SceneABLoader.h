#pragma once

#include "app/scenes/SceneConfigs.h"
#include "engine/core/OneShot.h"
#include "engine/scene/Component.h"

#include <set>

namespace engine {
struct BundleRequest;
struct SceneLoad;
} // namespace engine

namespace game {

/// Switches to a scene: opens its bundle, loads it held back, and activates it once `Show` allows. One for the process.
class SceneABLoader : public engine::Component {
public:
    /// Each may be absent.
    struct Calls {
        std::function<void(float)> progress; ///< from 0 to 1
        engine::Action loaded;               ///< held back
        engine::Action shown;
        engine::Action failed; ///< the switch is over and the running scene stays
    };

    static SceneABLoader& Instance();

    /// False, with no callback, while another switch is under way or for a kind that has no scene.
    bool StartSceneChange(SceneConfigs::SceneType type, Calls calls);
    void Show();
    bool IsWorking() const { return sceneState_ != SceneAsyncStates::Show; }

private:
    enum class SceneAsyncStates { AB, Loading, Complete, Show };

    void Update() override;
    void StartLoading();
    void Report(float progress) const;
    void Finish(engine::Action call);

    std::set<std::string> opened_;
    std::shared_ptr<const engine::BundleRequest> abRequest_;
    std::shared_ptr<engine::SceneLoad> sceneAsync_;
    std::string abName_;
    std::string sceneName_;
    Calls calls_;
    bool allowSceneActivation_ = false;
    SceneAsyncStates sceneState_ = SceneAsyncStates::Show;
};

} // namespace game

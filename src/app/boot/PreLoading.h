#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The loading screen. It starts the first bundles and the main scene, counts one per cent a frame towards what has
/// arrived, and at 100 releases the main scene.
class PreLoading : public engine::Component {
public:
    /// "common", "audio", then "gamebg"; nothing waits for the end.
    void StartLoadAB();
    /// While a new player makes a profile, nothing loads. `StartProcess` brings the bar back.
    void HideBar() const;
    void StartProcess();
    /// The current skin, then the main scene, held back.
    void StartLoadScene();
    void SetDataCompleted();

    /// Leaves a file that is there already as it is.
    static void WritePNG(const std::string& path, const engine::TexturePtr& texture);
    /// These two keep the player's first day, and report their returns, on the device alone. The start-up leaves that
    /// to `DataManager`, whose save follows the account.
    static void SetCreateTime();
    static void LoginLogCheck();

private:
    void Awake() override;
    void Update() override;

    void SoundLoad();
    void GameScene();
    void LoadMainScene();
    void SceneLoadedCall();
    void GoGameScene();

    engine::Ref<engine::Text> progressShow_;
    engine::Ref<engine::Image> bar_;
    int targetProgress_ = 0;
    int nowProgress_ = 0;
};

} // namespace game

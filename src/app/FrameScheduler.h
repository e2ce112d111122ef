#pragma once

#include "app/SceneSingleton.h"
#include "engine/assets/Texture.h"
#include "engine/core/Event.h"
#include "engine/core/OneShot.h"

namespace engine {
class Camera;
}

namespace game {

/// Runs the game's own work every frame, once a second, or later. There is one, on the launcher's node, for the whole
/// process. The loops and the tick stand still while it is paused or the server has ended the session; the timed
/// routines never do, and they outlast scenes, so a callback into anything shorter-lived must be guarded.
class FrameScheduler : public SceneSingleton<FrameScheduler> {
public:
    using Step = std::function<void(int)>;
    using TextureCall = std::function<void(engine::TexturePtr)>;

    /// A wait made by `DelayTime`, which does nothing until the caller starts it with `StartRun`.
    struct DelayedRun {
        float delayTime = 0;
        engine::Action callback;
    };

    /// The one-second tick.
    static engine::Event<>& SecondUpdate();

    /// `registLoop({this, &Toast::Update})`; an equal loop is not added twice.
    void registLoop(engine::Delegate<> act);
    void removeLoop(const engine::Delegate<>& act);
    void SetPaused() { paused_ = true; }
    void SetContinue() { paused_ = false; }

    void Delay(float delayTime, engine::Action callback);
    /// `StartRun(DelayTime(0.3f, call))`: the time counts from the start, and `callback` runs once.
    static DelayedRun DelayTime(float delayTime, engine::Action callback) { return {delayTime, std::move(callback)}; }
    void StartRun(DelayedRun run) { Delay(run.delayTime, std::move(run.callback)); }
    /// Counts frame ends, the first being this frame's; with none to wait for it calls back at once.
    void DelayFrame(int count, engine::Action callback);
    /// Each of the `loop` steps comes after a wait; `onFinish` follows the last at once.
    void DelayLoop(int loop, float delayTime, Step callback, engine::Action onFinish = {});
    void DelayFrameLoop(int count, int frameSpace, Step callback, engine::Action onFinish = {});
    /// Values come every second frame, and `end` always does.
    void LerpToTarget(float start, float end, float time, std::function<void(float)> frameCall,
                      engine::Action completeCall = {});

    /// The part `rect` of what the camera sees, in screen pixels from the bottom left.
    void CreateCameraCapture(const engine::Ref<engine::Camera>& camera, engine::Rect rect, TextureCall call);
    /// The same of the screen, placed at (destX, destY), and also written to "avator.jpg".
    void CreateScreenCapture(engine::Rect rect, int destX, int destY, TextureCall call);

private:
    void Update() override;

    std::vector<std::shared_ptr<const engine::Delegate<>>> loop_; // shared, so that a loop may remove itself
    float secondNow_ = 0;
    bool paused_ = false;
};

} // namespace game

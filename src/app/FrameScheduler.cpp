/*
 * Drives per-frame loops and a one-second event from Update, and builds timed routines on the
 * engine's waits, which are bound to this component's node. Delay and DelayFrame are the two basic
 * waits; the step loops and the captures are chains of them. The pause and session flags are read
 * in Update alone.
 */
#include "app/FrameScheduler.h"

#include "app/GameZone.h"
#include "app/images/Files.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/outside/ImageCodec.h"
#include "engine/outside/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Waits.h"

namespace game {

using namespace engine;

namespace {

constexpr float Second = 1;
constexpr int kJpegQuality = 20;

// Held in process state and not in the component, so SecondUpdate can be static and subscribers
// need no instance.
struct Statics {
    Event<> secondUpdate;
};

/// Steps `first` to `count` - 1, each after `wait` has called back.
struct Steps {
    int count;
    std::function<void(Action)> wait;
    FrameScheduler::Step callback;
    Action onFinish;

    // Each wait is asked for only after the step before it has returned, so a count of 2 gives
    // wait, step 0, wait, step 1, finish. The lambda's shared pointer keeps the steps alive
    // between waits. A count of zero or less finishes at once, without waiting.
    static void Run(const std::shared_ptr<Steps>& steps, int first) {
        if (first >= steps->count) {
            if (steps->onFinish) steps->onFinish();
            return;
        }
        steps->wait([steps, first] {
            if (steps->callback) steps->callback(first);
            Run(steps, first + 1);
        });
    }
};

// The first paste shifts the picture by minus the corner of `rect`, which brings that corner to
// the origin of a canvas of the rectangle's size. The second moves the result to the destination
// on an equal canvas, where uncovered pixels stay black.
Bitmap Cut(const Bitmap& whole, const Rect& rect, int destX, int destY) {
    Bitmap part = Bitmap::Black(int(rect.Size().x), int(rect.Size().y));
    part.Paste(whole, -int(rect.min.x), -int(rect.min.y));
    Bitmap placed = Bitmap::Black(part.width, part.height);
    placed.Paste(part, destX, destY);
    return placed;
}

} // namespace

Event<>& FrameScheduler::SecondUpdate() {
    return Process::State<Statics>().secondUpdate;
}

void FrameScheduler::registLoop(Delegate<> act) {
    if (std::ranges::none_of(loop_, [&](const auto& each) { return *each == act; }))
        loop_.push_back(std::make_shared<const Delegate<>>(std::move(act)));
}

void FrameScheduler::removeLoop(const Delegate<>& act) {
    std::erase_if(loop_, [&](const auto& each) { return *each == act; });
}

void FrameScheduler::Update() {
    if (paused_ || GameZone::Instance().outGame) return;
    // Expired delegates go before the pass begins, so their owners must not be relied on to call
    // removeLoop.
    std::erase_if(loop_, [](const auto& each) { return each->Expired(); });
    // The size is read anew each time round, so a loop registered by another loop already runs in
    // this pass.
    for (std::size_t i = 0; i < loop_.size(); ++i) { // NOLINT(modernize-loop-convert): loops change the list
        const auto act = loop_[i];
        (*act)();
    }

    secondNow_ += Clock::Get().Delta();
    if (secondNow_ < Second) return;
    // Subtracting keeps the remainder: 0.99 plus a frame of 0.03 ticks and leaves 0.02. One frame
    // ticks at most once, so after a long frame the ticks still owed follow on the next frames.
    secondNow_ -= Second;
    SecondUpdate()();
}

void FrameScheduler::Delay(float delayTime, Action callback) {
    Waits::Get().Seconds(GetNode(), delayTime, std::move(callback));
}

void FrameScheduler::DelayFrame(int count, Action callback) {
    if (count <= 0) return callback();
    // Returning true keeps the wait going. From a count of 2 the first frame end leaves 1 and goes
    // on, and the second calls back and stops.
    Waits::Get().EachFrameEnd(GetNode(), [count, callback = std::move(callback)]() mutable {
        if (--count == 0) callback();
        return count > 0;
    });
}

void FrameScheduler::DelayLoop(int loop, float delayTime, Step callback, Action onFinish) {
    const auto wait = [this, delayTime](Action next) { Delay(delayTime, std::move(next)); };
    Steps::Run(std::make_shared<Steps>(Steps{loop, wait, std::move(callback), std::move(onFinish)}), 0);
}

void FrameScheduler::DelayFrameLoop(int count, int frameSpace, Step callback, Action onFinish) {
    const auto wait = [this, frameSpace](Action next) { DelayFrame(frameSpace, std::move(next)); };
    Steps::Run(std::make_shared<Steps>(Steps{count, wait, std::move(callback), std::move(onFinish)}), 0);
}

void FrameScheduler::LerpToTarget(float start, float end, float time, std::function<void(float)> frameCall,
                                  Action completeCall) {
    // With no time to take, the first step is past the end.
    const auto step = [time] { return time > 0 ? Clock::Get().Delta() / time : 2.0f; };
    // Progress begins one step in. From 0 to 10 over 1 second with frames of 0.25, the calls see
    // 0.25, 0.5, 0.75, 1 and 1.25, and report 5, 10 and 10. Completion needs progress above 1, so
    // landing exactly on 1 reports `end` twice.
    Waits::Get().EachFrameEnd(GetNode(), [=, progress = step(), frames = 0]() mutable {
        ++frames;
        if (progress >= 1 || frames >= 2) {
            frames = 0;
            if (frameCall) frameCall(progress >= 1 ? end : Lerp(start, end, progress));
        }
        if (progress > 1) {
            if (completeCall) completeCall();
            return false;
        }
        progress += step();
        return true;
    });
}

void FrameScheduler::CreateCameraCapture(const Ref<Camera>& camera, Rect rect, TextureCall call) {
    DelayFrame(3, [=, this] {
        const TexturePtr texture = Texture::FromBitmap(Cut(camera->Capture(), rect, 0, 0));
        if (call) DelayFrame(1, [=, this] { Delay(0, [=] { call(texture); }); });
    });
}

void FrameScheduler::CreateScreenCapture(Rect rect, int destX, int destY, TextureCall call) {
    DelayFrame(2, [=, this] {
        // The screen is read while this lambda is being built, at the second frame end; encoding
        // and writing wait until it runs. The texture comes from the bitmap and so has no JPEG
        // loss, and the file is written even without a `call`.
        Delay(0, [call, picture = Cut(Screen::Get().Capture(), rect, destX, destY)] {
            const auto path = Settings::Get().dataDir / "avator.jpg";
            WriteFile(path, ImageCodec::Get().EncodeJpeg(picture, kJpegQuality));
            Log::Debug(path.string());
            if (call) call(Texture::FromBitmap(picture));
        });
    });
}

} // namespace game

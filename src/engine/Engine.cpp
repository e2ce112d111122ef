/*
 * Brings the engine's parts up, runs them through each frame and takes them down. `Parts` first
 * provides the interfaces to the outside and then builds the engine's own parts in the order of
 * its members, so a later one can look up those above it. `Frame` takes in input and outside work,
 * lets components act, advances what moves, and then draws. The destructor ends the scenes while
 * all parts still exist.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Bundles.h"
#include "engine/core/Clock.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Waits.h"

namespace engine {

namespace {

/// A part of the engine, provided for as long as it lives.
template<class T>
struct Owned {
    template<class... Args>
    explicit Owned(Args&&... args) : value(std::forward<Args>(args)...) {}

    T* operator->() { return &value; }

    T value;
    // Must stay below `value`: members are built in order and destroyed in reverse, so what is
    // provided outlives its provision.
    Provide<T> provided{value};
};

/// How long the end of the program waits for `Application::sending`, and how often it looks.
constexpr double kSendingSeconds = 3;
constexpr double kSendingStep = 0.05;

} // namespace

struct Engine::Parts {
    explicit Parts(const Outside& given) : outside(given) {}

    Outside outside;
    Provide<Settings> settings{outside.settings};
    Provide<Clock> clock{outside.clock};
    Provide<Http> http{outside.http};
    Provide<Preferences> preferences{outside.preferences};
    Provide<Credentials> credentials{outside.credentials};
    Provide<Device> device{outside.device};
    Provide<NativeBridge> bridge{outside.bridge};
    Provide<Audio> audio{outside.audio};
    Provide<ImageCodec> images{outside.images};
    Provide<Fonts> fonts{outside.fonts};

    Owned<Application> application;
    Owned<Random> random{outside.seed};
    Owned<Screen> screen{outside.settings.screenWidth, outside.settings.screenHeight, outside.renderer};
    Owned<ComponentTypes> componentTypes;
    Owned<Bundles> bundles;
    Owned<Scenes> scenes;
    Owned<Input> input;
    Owned<Waits> waits;
    Owned<Tweens> tweens;
};

Engine::Engine(const Outside& outside) : parts_(std::make_unique<Parts>(outside)) {}

Engine::~Engine() {
    parts_->scenes->EndAll();
    SeeSendingThrough();
    // Only after the wait, or it would drop the very requests being seen through.
    parts_->outside.http.CancelAll();
    parts_->outside.bridge.received.Clear();
    Process::Reset();
}

void Engine::SeeSendingThrough() {
    Http& http = parts_->outside.http;
    const std::function<bool()>& sending = parts_->application->sending;
    // An empty `sending` ends the loop before it is called. If each wait returns the full 0.05
    // seconds, the limit of 3 comes after about 60 rounds.
    for (double waited = 0; sending && sending() && waited < kSendingSeconds;) {
        waited += http.Wait(kSendingStep);
        http.Poll();
    }
}

void Engine::Frame(float seconds) {
    Parts& p = *parts_;
    p.outside.clock.BeginFrame(seconds);
    // Tweens and animations go by the clock's delta, not by `seconds` directly.
    const float delta = p.outside.clock.Delta();

    p.input->BeginFrame();
    p.outside.http.Poll();
    p.outside.bridge.Poll();
    p.bundles->CompleteRequests();
    p.scenes->AdvanceLoad();

    p.scenes->StartComponents();
    p.scenes->UpdateComponents();

    p.waits->RunTimed();
    p.tweens->Advance(delta);
    p.scenes->AnimateComponents(delta);

    p.scenes->PrepareToDraw();
    p.screen->Present();

    p.waits->RunFrameEnd();
    p.scenes->DestroyBuried();
}

} // namespace engine

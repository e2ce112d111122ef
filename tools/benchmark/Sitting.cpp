/*
 * Runs the game for a scenario and measures it on the way. The driver's frames go through
 * RunFrame, which counts allocations, takes times while Time is at work, and holds the pace in
 * real time; Present keeps the highest number of draw calls. The Output decides whether window,
 * network and sound are real. ReachLobby is the common way back, from which Tour and StartRound
 * set out.
 */
#include "benchmark/Sitting.h"

#include "driver/Allocations.h"
#include "driver/RoundPlayer.h"
#include "driver/SteppedHttp.h"
#include "platform/system/MachineFacts.h"
#include "round/match/MatchingUICtrl.h"
#include "round/skins/BingoSkinManager.h"
#include "server/TalvyGameLogin.h"

#include <thread>

namespace benchmark {

using driver::Driver;
using driver::RoundPlayer;

namespace {

constexpr int kFramesToAGlimpse = 45;
/// The buttons that lead towards the lobby; the first within reach is taken.
constexpr std::string_view kWayHome[] = {"SubmitBtn",       "RoundCollectBtn", "RoundCloseBtn", "LobbyBtn",
                                         "CloseBtn",        "ClaimBtn",        "DailySign/Btn", "OKBtn",
                                         "AppScore/Gray/3", "DailySign/Btn"};

template<class Interface, class Real, class StandIn>
std::unique_ptr<Interface> Choose(bool real) {
    if (real) return std::make_unique<Real>();
    return std::make_unique<StandIn>();
}

std::unique_ptr<platform::Window> OpenWindow(const platform::Options& options, host::Host& host) {
    const engine::Vec2 screen(host.settings.screenWidth, host.settings.screenHeight);
    return std::make_unique<platform::Window>("Kestrova (benchmark)", screen, options.windowSize, host.fonts);
}

driver::HeadlessDevice DeviceOf(const host::Host& host) {
    driver::HeadlessDevice device;
    device.facts = platform::MachineFacts(host.folder.DeviceId());
    return device;
}

/// While a reward flies, the top bar is in reach and the pages are not.
bool LobbyIsClear() {
    return Driver::CanTap(Driver::Find("Common/Top/MenuBtn")) &&
           !Driver::Find("Hall").Find("Common/Middle/Mask").IsVisible();
}

std::string ButtonsOf(const Driver& driver) {
    std::string paths;
    for (const driver::NodeReport& node : driver.Tree({}))
        if (node.button) paths += ' ' + node.path;
    return paths;
}

// Looks at every match of a path, since the first may be covered while a later one is in reach.
// Gives an empty node if there is nothing to tap.
engine::Node NextButtonHome() {
    for (const std::string_view path : kWayHome)
        for (const engine::Node& button : Driver::FindAll(path))
            if (Driver::CanTap(button)) return button;
    return {};
}

} // namespace

// Members are built in the order in which the class declares them, and each needs earlier ones:
// host_ the clock, the window and device host_, and driver_ all of these. The comparison with
// Glimpses relies on the order of Output, where the kinds with a window come last.
Sitting::Sitting(const platform::Options& options, Output output)
    : output_(output), clock_(options.utcMilliseconds), host_(options.settings, clock_, options.seed),
      window_(output >= Output::Glimpses ? OpenWindow(options, host_) : nullptr),
      http_(Choose<engine::Http, platform::CurlHttp, driver::SteppedHttp>(output == Output::RealTime)),
      audio_(Choose<engine::Audio, platform::MixerAudio, driver::SilentAudio>(output == Output::RealTime)),
      device_(DeviceOf(host_)), driver_(host_, {*http_, credentials_, device_, bridge_, *audio_, this}) {
    // Has to be set before the first frame, or that one would go unmeasured.
    driver_.runFrame = [this](host::Game& game) { RunFrame(game); };
}

void Sitting::ReachLobby() {
    constexpr int kMostLooks = 240;
    constexpr int kClearLooks = 6;
    // The lobby has to be clear at 6 looks in a row, half a second apart; one button or mask
    // starts the count again, so a page that opens late is still caught. After 240 looks, two
    // minutes of game time, it gives up and lists the buttons in reach.
    for (int look = 0, clear = 0; clear < kClearLooks; ++look) {
        if (look == kMostLooks) throw driver::Failure("the lobby can't be reached; within reach:" + ButtonsOf(driver_));
        driver_.Wait(0.5);
        const engine::Node button = NextButtonHome();
        clear = !button && LobbyIsClear() ? clear + 1 : 0;
        if (button) driver_.Tap(button);
    }
}

void Sitting::Tour() {
    for (const std::string tab : {"Skin", "Result", "Store", "Info", "Game"}) {
        // A tab that isn't shown is passed over.
        if (const engine::Node button = Driver::Find("Common/Bottom/" + tab + "/Defult")) driver_.Tap(button);
        ReachLobby();
    }
    driver_.TapWhenReady("HomelandBtn");
    driver_.Until("MapCanvas");
    driver_.Wait(3);
    driver_.TapWhenReady("BackBtn");
    ReachLobby();
}

void Sitting::StartRound(int skin) {
    // Neither the skin's level nor the entry fee may stand in the way.
    game::BingoSkinManager::Instance().SkinSelect(skin, [] {});
    driver_.Wait(1);
    // The callback opens the matching page with the match that it is given, and AwaitPlay runs the
    // frames until play begins.
    game::TalvyGameLogin::Instance().BingoGameData(
        1, "", skin, "", true, true,
        [](const game::MSGBingoData& match) { game::MatchingUICtrl::Instance().Show(match); }, {});
    RoundPlayer(driver_).AwaitPlay();
}

std::vector<double> Sitting::Time(const std::function<void()>& activity) {
    times_.emplace();
    activity();
    // Leaves times_ empty, so later frames aren't recorded. Calls can't be nested: the inner one
    // would take the list from the outer.
    return *std::exchange(times_, std::nullopt);
}

double Sitting::MostAllocations(double seconds) {
    // Starts afresh, so that busier frames from before don't count.
    mostAllocations_ = 0;
    driver_.Wait(seconds);
    return double(mostAllocations_);
}

void Sitting::RunFrame(host::Game& game) {
    using namespace std::chrono_literals;
    const std::uint64_t allocations = driver::Allocations();
    const Stopwatch::time_point start = Stopwatch::now();
    game.Frame(Driver::kFrameSeconds);
    const Stopwatch::time_point end = Stopwatch::now();
    // Read before the time is stored below, because growing that list allocates too.
    mostAllocations_ = std::max(mostAllocations_, driver::Allocations() - allocations);
    if (times_) times_->push_back((end - start) / 1.0ms);

    if (output_ != Output::RealTime) return;
    // Frames are due a 60th of a second apart, but never before the last one ended. If one was due
    // at 100 ms, the next is due at 116.7; if it ends at 130 instead, the count goes on from 130,
    // with no rush to catch up.
    due_ = std::max(due_ + Stopwatch::duration(1s) / 60, end);
    std::this_thread::sleep_until(due_);
}

bool Sitting::WantsFrames() const {
    return output_ == Output::Glimpses ? clock_.Frame() % kFramesToAGlimpse == 0 : output_ != Output::None;
}

void Sitting::Present(const engine::DrawList& list) {
    if (window_) window_->Present(list);
    mostDrawCalls_ = std::max(mostDrawCalls_, DrawCalls());
}

engine::Bitmap Sitting::Capture(const engine::DrawList& list) {
    // Without a window the caller still gets a picture of the right size.
    return window_ ? window_->Capture(list) : engine::Bitmap::Black(int(list.screenSize.x), int(list.screenSize.y));
}

} // namespace benchmark

/*
 * Holds the measurements that can be run, and the table that gives them their names. Most open a
 * Sitting, bring it to the lobby, start rounds and report what the Sitting has gathered meanwhile.
 * Launch does without one and runs the desktop program itself, since its figures are about the
 * start as a player has it.
 */
#include "benchmark/Scenarios.h"

#include "benchmark/Figures.h"
#include "benchmark/Sitting.h"
#include "driver/RoundPlayer.h"
#include "host/Desktop.h"
#include "player/DataManager.h"
#include "round/skins/BingoSkinManager.h"

#include <numeric>

namespace benchmark {

using driver::Driver;
using driver::RoundPlayer;
using platform::Options;
using Output = Sitting::Output;

namespace {

constexpr int kSkins = game::BingoSkinManager::MAX_Idx;

/// With the finale, if the card gets full.
void PlayOut(Sitting& sitting) {
    RoundPlayer(sitting.Driver()).PlayWell();
    // Throws if the round doesn't end in time, so a stuck round ends the scenario instead of
    // giving figures.
    sitting.Driver().Until("RoundOver");
}

void Prepare(const Options& options) {
    Sitting sitting(options, Output::None);
    // A new Sitting has run no frame yet, so the game gets a second to start before its data is
    // changed.
    sitting.Driver().Wait(1);
    game::DataManager::Instance().SetNoviceGuide(false);
    game::DataManager::Instance().SaveData();
    sitting.Driver().Wait(1);
}

/// Just what the game's own `main` does.
void Launch(const Options& options) {
    constexpr double kPatienceSeconds = 30;
    host::Desktop desktop(options);
    desktop.Frame();
    glFinish();
    Report("first_frame_ms", 1000 * SecondsSinceLaunch());
    // The limit is in real time since the launch, so a slow loading before the first frame uses up
    // part of it.
    while (!Driver::Find("Hall")) {
        if (SecondsSinceLaunch() > kPatienceSeconds) throw driver::Failure("the lobby doesn't come");
        desktop.Frame();
    }
    Report("lobby_s", SecondsSinceLaunch());
}

void FrameCost(const Options& options) {
    // This output has no window, so the times are those of the game's frame and of making its draw
    // lists, without showing them.
    Sitting sitting(options, Output::DrawList);
    for (int skin = 0; skin < kSkins; ++skin) {
        sitting.ReachLobby();
        sitting.StartRound(skin);
        const std::vector<double> times = sitting.Time([&] { PlayOut(sitting); });
        Report("frame_median_ms", Percentile(times, 0.5));
        Report("frame_p99_ms", Percentile(times, 0.99));
    }
}

/// In the lobby, and between the calls of a round that nobody plays.
void QuietFrames(const Options& options) {
    Sitting sitting(options, Output::DrawList);
    Driver& driver = sitting.Driver();
    for (int skin = 0; skin < kSkins; ++skin) {
        sitting.ReachLobby();
        // Lets the arrival in the lobby settle, so that its allocations aren't taken for those of
        // an idle page.
        driver.Wait(5);
        Report("allocations", sitting.MostAllocations(10));
        sitting.StartRound(skin);
        const auto arriving = [] { return bool(Driver::Find("Game/Contrast/Show")); };
        for (int call = 0; call < 13; ++call) { // the music changes after those
            driver.WaitFor(arriving, Driver::kPatienceSeconds);
            driver.Wait(2);
            Report("allocations", sitting.MostAllocations(4));
        }
        // The round has had no player so far. It is finished here, so that the next turn can find
        // its way to the lobby.
        PlayOut(sitting);
    }
}

/// With no tools, so that the round lasts its whole time.
void WholeRound(const Options& options) {
    Sitting sitting(options, Output::None);
    sitting.ReachLobby();
    sitting.StartRound(0);
    const std::vector<double> times = sitting.Time([&] {
        for (RoundPlayer player(sitting.Driver()); RoundPlayer::Playing();)
            if (!player.DaubACall()) sitting.Driver().Frames(6);
    });
    // The sum of the time spent in the game's frames, not how long the round lasts on the virtual
    // clock.
    Report("round_s", std::reduce(times.begin(), times.end()) / 1000);
}

/// The first round after the start, which meets every picture and glyph for the first time.
void FrameRate(const Options& options) {
    Sitting sitting(options, Output::RealTime);
    sitting.ReachLobby();
    sitting.StartRound(kSkins - 1);
    // The rate needs real time, with the pauses between frames in it, while `times` holds only the
    // work. 600 frames in 10 s are 60 a second, even if each took 4 ms.
    const double start = SecondsSinceLaunch();
    const std::vector<double> times = sitting.Time([&] { PlayOut(sitting); });
    Report("fps", double(times.size()) / (SecondsSinceLaunch() - start));
    Report("drawn_median_ms", Percentile(times, 0.5));
    Report("longest_frame_ms", Percentile(times, 1));
    Report("draw_calls", sitting.MostDrawCalls());
    Report("peak_mb", PeakMegabytes());
}

/// Through all skins in turn. The two readings are of the same skin, once the caches have seen them all twice.
void FiftyMatches(const Options& options) {
    constexpr int kMatches = 50;
    // A multiple of kSkins before the end, so that `match % kSkins` is the same at both readings.
    // Were there 6 skins, this would be 26, and matches 26 and 50 would both have skin 2.
    constexpr int kWarm = kMatches - 4 * kSkins;
    Sitting sitting(options, Output::Glimpses);
    sitting.ReachLobby();
    // Opens the other pages before the first reading, so that what they load isn't counted as
    // growth.
    sitting.Tour();
    double warm = 0;
    for (int match = 1; match <= kMatches; ++match) {
        sitting.StartRound(match % kSkins);
        PlayOut(sitting);
        sitting.ReachLobby();
        // Read in the lobby, as is the last one, so that no open round weighs on either.
        if (match == kWarm) warm = Megabytes();
    }
    Report("growth_mb", Megabytes() - warm);
    Report("draw_calls", sitting.MostDrawCalls());
    Report("peak_mb", PeakMegabytes());
}

constexpr Scenario kScenarios[] = {{"prepare", Prepare},           {"launch", Launch},
                                   {"frame-cost", FrameCost},      {"quiet-frames", QuietFrames},
                                   {"whole-round", WholeRound},    {"frame-rate", FrameRate},
                                   {"fifty-matches", FiftyMatches}};

} // namespace

std::span<const Scenario> Scenarios() {
    return kScenarios;
}

} // namespace benchmark

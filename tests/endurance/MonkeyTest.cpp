/*
 * Lets the monkey loose on the game in sessions. After each one the network is released and the
 * lobby's menu button has to be reached. The length is set by frames, counted through the driver's
 * hook.
 */
#include "endurance/EnduranceTest.h"

namespace {

class MonkeyTest : public EnduranceTest, public testing::WithParamInterface<int> {
protected:
    void Launch() {
        Restart();
        CountFrames();
    }

    void CountFrames() {
        // The hook takes the place of the frame itself, so it must run the game as well as count.
        Driver().runFrame = [this](host::Game& game) {
            ++frames;
            game.Frame(driver::Driver::kFrameSeconds);
        };
    }

    /// A session of some minutes, in which a request in five is lost.
    void Rampage(long until) {
        network.LoseAtRandom([this] { return monkey.OneIn(10); });
        while (frames < until && !HasFailure()) {
            if (monkey.OneIn(400)) Launch();
            // Between 0 and 29 hours.
            if (monkey.OneIn(300)) ShiftClock(3600.0 * monkey.Roll(30));
            monkey.Fiddle(Driver());
        }
        // The lobby is looked for after this, so the network must answer again.
        network.Release();
        network.ForgetRequests();
        audio.played.clear();
    }

    long frames = 0;
};

} // namespace

// KESTROVA_MONKEY_FRAMES=250000 makes it a million frames in all; KESTROVA_MONKEY_SEED picks other dice.
TEST_P(MonkeyTest, NothingBreaksAndTheLobbyCanAlwaysBeReached) {
    constexpr long kSessionFrames = 5000;
    options.seed = Setting("KESTROVA_MONKEY_SEED", 0) + GetParam();
    options.utc = "2025-03-07T23:57:00Z";
    if (GetParam() % 2 == 0) std::tie(options.screenWidth, options.screenHeight) = std::pair(1536, 2048);
    monkey = Monkey(options.seed);
    Launch();

    while (frames < Setting("KESTROVA_MONKEY_FRAMES", 25000) && !HasFailure()) {
        SCOPED_TRACE("From frame " + std::to_string(frames));
        Rampage(frames + kSessionFrames);
        Reach(kMenu);
        // Reach may have restarted the game, and the new driver has no hook; the count would stand
        // still.
        CountFrames();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 5));

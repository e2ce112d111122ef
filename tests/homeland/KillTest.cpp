/*
 * Ends the game with SIGKILL at a chosen moment after a payment, so that nothing can be saved on
 * the way out, and checks what the next start makes of the preferences. A forked child stores the
 * progress, plays and pays, and tells its parent so through a pipe. The parent kills it, waits for
 * its end and only then launches the game itself on the same preferences.
 */
#include "homeland/HomelandFixture.h"
#include "homeland/rooms/CfgHuanYuan.h"
#include "homeland/rooms/RoomZhu.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace game;
using namespace testing;

namespace {

class HomelandKill : public HomelandFixture {
protected:
    /// Stores the progress and taps the piece's marker in a process of its own, and kills that with SIGKILL once it
    /// has paid and waited so long. The preferences are open in no other process meanwhile, and after it only while
    /// the game runs.
    void PayAndDie(const std::function<void()>& store, const std::string& key, double seconds) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            // The child inherits the failures of earlier cases, so only a change from this value
            // tells that its own steps failed.
            const bool failed = HasFailure();
            try {
                store();
                const float coins = Coins();
                Launch();
                TapMarker(key);
                Wait(seconds);
                const char paid = 1;
                // The byte is sent only after a payment without new failures, and the child then
                // sleeps until the signal. Otherwise it leaves by _exit, and the parent reads the
                // end of the pipe.
                if (HasFailure() == failed && Coins() < coins && write(ends[1], &paid, 1) == 1) pause();
            } catch (...) { // already reported
            }
            // _exit does not flush stdio, so failure messages still in the buffer would be lost.
            std::fflush(stdout);
            _exit(EXIT_FAILURE);
        }
        // If the parent kept the write end open, read would never see the end of the pipe and
        // would hang on a child that failed.
        close(ends[1]);
        char paid = 0;
        const bool heard = read(ends[0], &paid, 1) == 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ends[0]);
        ASSERT_TRUE(heard) << "Nothing was paid for " << key;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    void Forget() {
        for (const char* key : {"userhomeland", "Ce", "Zhu", "HuaYuan"}) Preferences().Delete(key);
    }
};

TEST_F(HomelandKill, APieceStandsWhenTheGameIsKilledRightAfterItsPayment) {
    PayAndDie([this] { SetCoins(kCost + 5); }, "bizhi", 0);

    Launch();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(TextOf("UserCoin"), "$5");
    EXPECT_EQ(TextOf("BuildProgress"), "1/14");
    EXPECT_TRUE(Visible("Ce/bizhi/renderer"));
    EXPECT_THAT(Markers(), ElementsAre("diban"));
    EXPECT_THAT(Stored("Ce"), ElementsAre("bizhi"));
}

TEST_F(HomelandKill, ARoomFinishedJustBeforeAKillPaysItsRewardOnce) {
    const auto lastRoomAllButOne = [this] {
        Store("userhomeland", {"Ce", "Zhu", "HuaYuan"});
        Store("Ce", KeysOf(RoomCe()));
        Store("Zhu", KeysOf(RoomZhu()));
        Keys built = KeysOf(CfgHuanYuan());
        std::erase(built, "ziseshu2");
        Store("HuaYuan", built);
        SetCoins(kCost);
    };
    // Killed at once, a room offers its reward again. Killed after 3 s, Ce has its 1000 coins in
    // the balance at the next start and offers nothing, while HuaYuan, the last in the list, still
    // offers its 3000.
    const struct {
        const char* room;
        std::function<void()> store;
        const char* key;
        double seconds; ///< after the payment; the reward waits from 1.2 s on
        bool offered;   ///< the reward is offered again after the restart
        float reward;
        Keys rooms;
    } cases[] = {
        {"Ce", [this] { StoreAllButOne(); }, "shuajia", 0, true, 1000, {"Ce", "Zhu"}},
        {"Ce", [this] { StoreAllButOne(); }, "shuajia", 3, false, 1000, {"Ce", "Zhu"}},
        {"HuaYuan", lastRoomAllButOne, "ziseshu2", 0, true, 3000, {"Ce", "Zhu", "HuaYuan"}},
        {"HuaYuan", lastRoomAllButOne, "ziseshu2", 3, true, 3000, {"Ce", "Zhu", "HuaYuan"}},
    };
    for (const auto& [room, store, key, seconds, offered, reward, rooms] : cases) {
        SCOPED_TRACE(testing::Message() << room << " killed " << seconds << " s after the payment");
        PayAndDie(
            [&] {
                Forget();
                store();
            },
            key, seconds);

        Launch();
        EXPECT_EQ(Coins(), offered ? 0 : reward);
        EXPECT_THAT(Stored(room), Contains(key));
        if (offered) {
            TapWhenReady("RoomReward/OpenBtn");
            TapWhenReady("Opend/CloseBtn");
        }
        EXPECT_FALSE(Visible("RoomReward"));
        EXPECT_EQ(TextOf("UserCoin"), HomelandConfig::CoinText(reward));
        EXPECT_EQ(Coins(), reward);

        // A second start shows that the reward is neither offered nor paid again.
        Quit();
        Launch();
        Wait(3);
        EXPECT_FALSE(Visible("RoomReward"));
        EXPECT_EQ(Coins(), reward);
        EXPECT_EQ(Stored("userhomeland"), rooms);
        Quit();
    }
}

} // namespace

#include "driver/Allocations.h"
#include "engine/render/Screen.h"
#include "support/PlayerTest.h"

/// For each skin, since each brings its own animations.
class QuietFrameTest : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    /// Of frames with their draw lists.
    std::uint64_t AllocationsIn(int seconds) {
        const std::uint64_t before = driver::Allocations();
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            Frames();
            engine::Screen::Get().Paint();
        }
        return driver::Allocations() - before;
    }
};

TEST_P(QuietFrameTest, AllocatesNothingInTheLobbyOrBetweenCalls) {
    save.skin = GetParam();
    StartInLobby();
    ASSERT_GT(driver::Allocations(), 0u) << "nothing is being counted";
    AllocationsIn(3); // buffers find their size
    EXPECT_EQ(AllocationsIn(5), 0u) << "in the lobby";

    StartRound({1, 2});
    Daub(1);
    AwaitCall(2); // left undaubed, so its hint shows
    AllocationsIn(1);
    EXPECT_EQ(AllocationsIn(4), 0u) << "in the round";
}

INSTANTIATE_TEST_SUITE_P(Skins, QuietFrameTest, testing::Range(0, 8));

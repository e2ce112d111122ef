/*
 * Runs the tutorial that a new player gets and checks how it ends. SetUp only marks the save, so
 * each test can set its screen before starting the game. FollowTutorial leads up to the last page
 * but leaves its button to the test, since that tap is what marks the tutorial as done.
 */
#include "player/DataManager.h"
#include "player/GameDataListMananger.h"
#include "support/PlayerTest.h"

using namespace game;

class TutorialTest : public PlayerTest {
protected:
    void SetUp() override { save.noviceGuide = true; }

    void ExpectAWorkingLobby() {
        // The button can be tapped only when nothing covers the lobby any more.
        Until([&] { return CanTap("HomelandBtn"); }, 5);
        EXPECT_FALSE(Visible("MapBg"));
        EXPECT_EQ(audio.Music(), "bgm_hall");
        EXPECT_FALSE(DataManager::Instance().NoviceGuide());
    }
};

TEST_F(TutorialTest, EveryPageWaitsForAPlayerWhoTakesTheirTime) {
    options.screenWidth = 1536; // a tablet scales both the round and the pages
    options.screenHeight = 2048;
    StartInMainScene();
    Until("FirstContrast"); // the first page moves on by itself
    // Child 12, counted from zero, is the middle of a card of five by five, bingo's free cell. It
    // serves as the mark for whether the pages line up with the scaled card.
    const engine::Vec2 freeCell = Find("MapBg").Require("Parent").Child(12).ScreenRect().Centre();

    for (const char* target :
         {"FirstContrast/Btn", "SecondContrast/Btn", "GoldenBallBtn/GrayBg", "GoldenBall/Parent/Bg",
          "GoldenBallContrast/Btn", "WildBallBtn/GrayBg", "WildBallContrast/Btn"}) {
        const std::string path = std::string("NoviceGuide/") + target;
        Until(path);
        ShiftClock(3600); // past the deadline of a real round
        Wait(12);         // longer than any of the round's timers
        // The round beneath must not take taps while a page is waiting.
        EXPECT_FALSE(CanTap("MapBg/Btn") || CanTap("GoldenBall/Ball0/Bg")) << target;
        if (path.ends_with("Contrast/Btn")) {
            EXPECT_NEAR(Find(path).ScreenRect().Centre().x, freeCell.x, 2) << target;
        }
        Tap(path);
    }
    Until("NoviceGuide/Completed");
    EXPECT_THAT(Texts("Game/Top"), testing::Contains("2:00")); // the clock stands still
    // The practice round is neither sent to the server nor counted.
    EXPECT_EQ(network.Count("pkResultV3"), 0);
    EXPECT_EQ(DataManager::Instance().AllGameRound(), 0);
}

TEST_F(TutorialTest, ItComesAgainUntilItsLastButtonHasBeenTapped) {
    StartInMainScene();
    FollowTutorial();
    Restart();
    TapWhenReady("ProfileEditor/Next");
    FollowTutorial();
    // The tutorial counts as done even if the match that should follow is refused.
    network.Reject("pkDataV3", 400);
    TapWhenReady("Completed/Btn");
    TapWhenReady("CmnTipUI/OKBtn");
    ExpectAWorkingLobby();

    Restart();
    Until("Hall");
    Wait(2);
    EXPECT_FALSE(Visible("NoviceGuide"));
}

TEST_F(TutorialTest, WithNoMatchToFollowItEndsInTheLobby) {
    StartInMainScene();
    // Emptied after the start, so that the tutorial ends with no offer to enter.
    GameDataListMananger::Instance().Init({});
    FollowTutorial();
    TapWhenReady("Completed/Btn");
    ExpectAWorkingLobby();
    EXPECT_EQ(network.Count("pkDataV3"), 0);
}

/*
 * Takes a new player from the profile through the tutorial and a first match, which is free, to
 * the lobby, and then restarts to see that the top bar is kept and the tutorial stays away.
 */
#include "localserver/LocalServer.h"
#include "support/PlayerTest.h"

using NewPlayerJourney = PlayerTest;

TEST_F(NewPlayerJourney, FromTheFirstStartThroughAFreeMatchToTheLobby) {
    Start();
    TapWhenReady("ProfileEditor/Next");
    FollowTutorial();
    Server().DealNext({.opponents = {{"Ann", 900}, {"Bob", 800}, {"Cy", 700}, {"Di", 600}}});
    TapWhenReady("NoviceGuide/Completed/Btn");

    Until("Matching");
    AwaitPlay();
    EXPECT_TRUE(Visible("ScoreMultiple")); // the practice round had put it away
    // A card has 25 cells, and the free one in the middle needs no daub.
    EXPECT_EQ(Undaubed().size(), 24u);
    PlayWell();
    TapWhenReady("RoundOver/SubmitBtn");
    TapWhenReady("RoundCollectBtn");
    Until("DiamondFly");
    TapWhenReady("ExpReward/OKBtn");

    Wait(3.5);
    EXPECT_TRUE(CanTap("GameItem/DiamondPlay"));
    const std::vector<std::string> topBar{"10%", "1", "330", "$15"}; // the first prize, and no fee
    EXPECT_EQ(Texts("Common/Top"), topBar);

    Restart();
    Until("Hall");
    Wait(2);
    EXPECT_EQ(Texts("Common/Top"), topBar);
    EXPECT_FALSE(Visible("NoviceGuide"));
}

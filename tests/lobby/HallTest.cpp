/*
 * Plays through the lobby's pages as a player would: swiping, tapping tabs, choosing skins,
 * measuring the game list and coming back from another scene. Each test starts the game itself,
 * because the screen height, the saved skin and altered server replies are set before
 * StartInLobby. Swipe and many of the checks go through Page(), which lets the strip settle and
 * then names what shows. The last test quits and starts again to see which save has survived.
 */
#include "lobby/HallUICtrl.h"
#include "player/DataManager.h"
#include "player/GameDataListMananger.h"
#include "player/UserInfo.h"
#include "support/PlayerTest.h"

using namespace game;

class HallTest : public PlayerTest {
protected:
    /// The pages that show, each of which has to be in the middle of the screen.
    std::string Page() {
        // The wait lets the strip come to rest. Names are joined without a separator, so two pages
        // showing at once give something like "GameResult" and fail the caller's comparison.
        Wait(0.4);
        std::string names;
        for (const engine::Node& page : Find("Hall/View").Children()) {
            if (!page.IsActive()) continue;
            names += page.Name();
            EXPECT_NEAR(page.ScreenRect().Centre().x, 621, 1);
        }
        return names;
    }

    void OffersOff() {
        // The text has to occur in the reply exactly as written, without spaces. If it is missing,
        // find returns npos and replace throws, so the test can't run on with the offers still
        // shown.
        network.RewriteReplies("baseData", [](std::string& body) {
            const std::string on = R"("showInnerBuyButton":true)";
            body.replace(body.find(on), on.size(), R"("showInnerBuyButton":false)");
        });
    }

    std::string Swipe(float distance) {
        Drag({621, 400}, {621 + distance, 400});
        return Page();
    }
};

TEST_F(HallTest, TabsAndSwipesTurnThePages) {
    StartInLobby();
    // A drag of 400 springs back while one of 450 turns the page, so the threshold lies between
    // them. Skin ends the strip in this direction, which is why the fourth swipe stays there.
    EXPECT_EQ(Swipe(400), "Game");
    EXPECT_EQ(Swipe(450), "Result");
    EXPECT_EQ(Swipe(450), "Skin");
    EXPECT_EQ(Swipe(450), "Skin");
    EXPECT_EQ(Swipe(-450), "Result");

    Tap("Common/Bottom/Skin/Defult");
    Tap("Common/Bottom/Info/Defult"); // while the strip still moves
    EXPECT_EQ(Page(), "Account");
    EXPECT_EQ(Texts("Common/Bottom"), std::vector<std::string>{"Account"});
    Tap("Cash/AddBtn");
    EXPECT_EQ(Page(), "Store");
}

TEST_F(HallTest, ALevelOpensASkinWhichCanBeChosenEvenFromALockedOne) {
    save.skin = 7;
    StartInLobby();
    Tap("Common/Bottom/Skin/Defult");
    EXPECT_EQ(TextOf("HallSkin1/Title"), "Lv.2 Unlock");
    EXPECT_FALSE(Visible("HallSkin1/Btn") || Visible("Using0"));

    UserInfo::Instance().ExpChange(200);
    // Held from before the tap, so that the mark is checked on this same tile after the lobby has
    // turned to the Game page.
    const engine::Node tile = Find("HallSkin1");
    TapWhenReady("HallSkin1/Btn");
    EXPECT_EQ(Page(), "Game");
    EXPECT_EQ(DataManager::Instance().Skin(), 1);
    EXPECT_EQ(TextOf("Hall/Game/Top/Title"), "Momopoly");
    EXPECT_TRUE(tile.Find("Using0").IsActive());
}

TEST_F(HallTest, TheGameListFillsALongScreenWithoutOffers) {
    options.screenHeight = 2484;
    OffersOff();
    StartInLobby();
    EXPECT_FALSE(Visible("Hall/View/Game/Top"));
    const engine::Rect list = Find("Hall/View/Game/Content").ScreenRect();
    // The top edge is expected at 2172.5 and the bottom edge at 232, where the tab bar ends, so
    // the list neither overlaps the bar nor leaves a gap.
    EXPECT_NEAR(list.max.y, 2484 - 590 - 71.5 + 350, 0.1);
    EXPECT_NEAR(list.min.y, 196 + 36, 0.1);
    EXPECT_NEAR(Find("Common/Bottom").ScreenRect().max.y, list.min.y, 0.1);
}

TEST_F(HallTest, APhoneShorterThanTheReferenceKeepsThePanelAsItIs) {
    options.screenHeight = 2150; // not squat enough for a tablet
    OffersOff();
    StartInLobby();
    EXPECT_TRUE(Visible("Hall/View/Game/Top"));
    const engine::Rect list = Find("Hall/View/Game/Content").ScreenRect();
    EXPECT_NEAR(list.max.y, 2150 - 590, 0.1);
    // With its top at 1560 and its full height of 1422, the panel reaches down to 138: it is not
    // squeezed to fit the shorter screen.
    EXPECT_NEAR(list.Size().y, 1422, 0.1);
}

TEST_F(HallTest, TheLobbyWorksAfterAVisitToTheHomeland) {
    StartInLobby();
    Tap("HomelandBtn");
    TapWhenReady("BackBtn");
    Until("Hall");
    UntilGone("SceneChange");
    ClosePopups();
    EXPECT_EQ(FindAll("GameItem").size(), 7u);
    EXPECT_EQ(Swipe(450), "Result");
    EXPECT_EQ(Swipe(-450), "Game");
    StartRound({1});
    Daub(1);
    EXPECT_GT(SettledScore(), 0);
}

TEST_F(HallTest, AnEmptyCatalogueSaysSoUntilThereAreOffersAgain) {
    StartInLobby();
    // Has to be a copy, since the first pass replaces the catalogue with an empty one and the
    // second puts these offers back.
    const std::vector<MSGGameData> offers = GameDataListMananger::Instance().GetData();
    for (const bool empty : {true, false}) {
        GameDataListMananger::Instance().Init(empty ? std::vector<MSGGameData>{} : offers);
        HallUICtrl::Instance().Start(true);
        EXPECT_EQ(Page(), "Game");
        EXPECT_EQ(Visible("Hall/Game/Empty"), empty);
        EXPECT_EQ(FindAll("GameItem").size(), empty ? 0 : offers.size());
    }
}

TEST_F(HallTest, ClosingTheWindowSendsTheSaveThatWaitsBehindASlowOne) {
    const auto choose = [this](int skin) {
        UserInfo::Instance().ExpChange(200);
        Tap("Common/Bottom/Skin/Defult");
        TapWhenReady("HallSkin" + std::to_string(skin) + "/Btn");
        EXPECT_EQ(Page(), "Game");
    };
    StartInLobby();
    network.HoldReplies("userDataReport", 1);
    choose(1);
    choose(0);         // its upload waits for the first one's reply
    network.Release(); // which is on its way as the window closes
    Quit();
    StartInLobby();
    // This is the title for skin 0, the second choice, so its upload went out during Quit although
    // it was still queued behind the first.
    EXPECT_EQ(TextOf("Hall/Game/Top/Title"), "Bakery Mania");

    // With the server away, closing gives up after a few seconds.
    network.LoseRequests("userDataReport");
    choose(1);
    Quit();
    // Bounds the retries: closing must not keep sending without a pause while no reply comes.
    EXPECT_LT(network.Count("userDataReport"), 100);
}

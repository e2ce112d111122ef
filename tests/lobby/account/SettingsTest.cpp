/*
 * Walks through the settings dialog and what it opens: the switches, the how-to-play pages, the
 * FAQ and the support mail. The tests need no helpers beyond the shared fixture, and most open a
 * dialog twice to see what is kept and what starts afresh. The page layout is checked once per
 * screen size.
 */
#include "app/sound/SoundManager.h"
#include "engine/outside/Preferences.h"
#include "lobby/account/AccountFixture.h"

namespace {

using SettingsTest = AccountFixture;

TEST_F(SettingsTest, TheSwitchesShowTheFlagsAtEachOpening) {
    StartInLobby();
    Press("MenuBtn");
    Tap("GameSettings/Music");
    EXPECT_EQ(audio.Music(), "");
    // The default of 1 is returned when nothing is stored, so 0 proves that the tap was saved.
    EXPECT_EQ(Preferences().GetInt("gamemusic", 1), 0);
    Press("GameSettings/CloseBtn");

    // The flag changes while the dialog is closed, so the next opening must read it again. Music
    // is still off from the tap above.
    game::SoundManager::GetInstance().SetSound(false, true); // as the pause dialog does
    Press("MenuBtn");
    EXPECT_TRUE(Visible("Sound/Off") && Visible("Music/Off") && Visible("Vibration/On"));
}

TEST_F(SettingsTest, HowToPlayTurnsSixPagesAndStartsOver) {
    StartInLobby();
    for (int reading = 0; reading < 2; ++reading) {
        Press("MenuBtn");
        Press("GameSettings/HowPlay");
        for (int page = 0; page < 6; ++page) {
            const std::string path = "HowToPlay/" + std::to_string(page);
            EXPECT_TRUE(CanTap(path + "/CloseBtn")) << page;
            Wheel({620, 1100}, -60);
            // On the last page this button closes the dialog, and the second reading must begin at
            // page 0 again.
            Press(path + "/NextBtn");
        }
        EXPECT_FALSE(Visible("HowToPlay"));
    }
}

struct Screen {
    int width, height;
};

class HowToPlayOnScreen : public AccountFixture, public testing::WithParamInterface<Screen> {};

// The sizes have height-to-width ratios of about 1.78, 2.17 and 1.33. The generator names the
// cases by size, such as "1242x2208".
INSTANTIATE_TEST_SUITE_P(, HowToPlayOnScreen,
                         testing::Values(Screen{1242, 2208}, Screen{1080, 2340}, Screen{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_P(HowToPlayOnScreen, EachPageLiesWholeOnTheScreen) {
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    StartInLobby();
    Press("MenuBtn");
    Press("GameSettings/HowPlay");
    const engine::Rect screen = engine::Rect::FromSize({0, 0}, engine::Vec2(GetParam().width, GetParam().height));
    for (int page = 0; page < 6; ++page) {
        const std::string path = "HowToPlay/" + std::to_string(page);
        for (const char* part : {"DialogFrame", "DialogRibbon", "CloseBtn", "NextBtn"}) {
            const engine::Rect rect = Find(path + "/" + part).ScreenRect();
            // The intersection equals the part only if nothing sticks out; a button 10 pixels over
            // the edge would come back 10 narrower.
            EXPECT_TRUE(rect.Intersection(screen) == rect) << path << "/" << part;
        }
        Press(path + "/NextBtn");
    }
}

TEST_F(SettingsTest, TheFaqShowsOneSectionAndKeepsItsPlace) {
    StartInLobby();
    Press("MenuBtn");
    Press("Faq");
    EXPECT_EQ(TextOf("DropBtn"), "Account");
    Press("DropBtn");
    Press("DownContent/Deposit");
    // Choosing a section must close the list and hide the section shown before.
    EXPECT_FALSE(Visible("DownContent") || Visible("FQAAndroid/Account"));
    Press("ContactBtn");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(testing::StartsWith("mailto:")));

    Press("FQAAndroid/Close");
    Press("MenuBtn");
    Press("Faq");
    EXPECT_EQ(TextOf("FQAAndroid/Deposit"), "How do I add cash?");
}

TEST_F(SettingsTest, SupportSaysSoWhenNoMailProgramOpens) {
    StartInLobby();
    device.opensUrls = false;
    Press("MenuBtn");
    Press("GameSettings/Support");
    EXPECT_FALSE(Visible("GameSettings"));
    EXPECT_EQ(TextOf("MsgTipUI"), "No mail program could be opened");
    // The tip has to be gone before the second attempt, which ends by checking that none is
    // visible.
    UntilGone("MsgTipUI", 3);

    device.opensUrls = true;
    Press("MenuBtn");
    Press("GameSettings/Support");
    // Exactly one address is expected, so the failed attempt above must not have been recorded.
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(testing::StartsWith("mailto:")));
    EXPECT_FALSE(Visible("MsgTipUI"));
}

} // namespace

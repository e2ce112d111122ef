/*
 * Plays real touches against the game's buttons and counts the sounds they set off. Clicks are
 * compared as differences around a touch, because the audio count keeps growing through a test.
 * Finger sends a single touch phase, and ExpectClicksOnThePress builds on it to tell a sound on
 * the press from one on the release. The tests walk through screens in order, so a step often
 * relies on the page that the previous one opened.
 */
#include "app/dialogs/TipCmnUICtrl.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/NodeData.h"
#include "engine/ui/Text.h"
#include "lobby/account/AccountFixture.h"

using namespace engine;

namespace {

class MyButtonTest : public AccountFixture {
protected:
    void Finger(TouchEvent::Phase phase, Vec2 point) {
        // The y is flipped because the pushed event measures it from the opposite screen edge to
        // the point passed in. The frame that follows lets the game handle the event.
        Input::Get().Push(TouchEvent{phase, 0, {point.x, Screen::Get().Size().y - point.y}});
        Frames(1);
    }

    int Clicks() const { return audio.Count("click_cmn"); }

    /// Presses the button with a finger, and expects its clicks to be heard before the finger leaves, none after.
    void ExpectClicksOnThePress(std::string_view path, int clicks = 1) {
        Until([&] { return CanTap(path); }, 10);
        const Vec2 centre = CentreOf(path);
        // Taken after the wait, so that sounds made while the button was becoming tappable don't
        // count.
        const int before = Clicks();
        Finger(TouchEvent::Phase::Down, centre);
        Frames(2);
        EXPECT_EQ(Clicks(), before + clicks) << path << ": on the press";
        Finger(TouchEvent::Phase::Up, centre);
        // A whole second passes after the release, so a late second click would be caught as well.
        Wait(1);
        EXPECT_EQ(Clicks(), before + clicks) << path << ": once";
    }

    Color LabelOutline(std::string_view button) { return Find(button).Require<Text>("BtnTitle")->OutlineColor(); }
};

TEST_F(MyButtonTest, ADialogsButtonClicksOnceAsItIsPressedAndGivesWayForAMoment) {
    StartInLobby();
    bool closed = false;
    game::TipCmnUICtrl::Instance().Show("Hello", [&] { closed = true; });
    Wait(1);
    const Node ok = Find("CmnTipUI/OKBtn");
    const Vec2 centre = CentreOf("CmnTipUI/OKBtn");
    const int before = Clicks();

    Finger(TouchEvent::Phase::Down, centre);
    Frames(2);
    EXPECT_EQ(Clicks(), before + 1) << "on the press, before any click";
    // The press shrinks the button through feedbackScale, a factor kept apart from the node's own
    // scale, so a layout's scale survives it.
    const float held = ok.Data()->feedbackScale;
    EXPECT_LT(held, 0.99f);
    EXPECT_GE(held, 0.95f);
    // The finger is still down here, so the return to 1 can't be caused by the release.
    Wait(0.3);
    EXPECT_FLOAT_EQ(ok.Data()->feedbackScale, 1) << "back within a fifth of a second, held or not";
    EXPECT_FLOAT_EQ(ok.Scale().x, 1) << "its own scale is left alone";

    Finger(TouchEvent::Phase::Up, centre);
    Wait(0.5);
    // The action belongs to the release although the sound belongs to the press, and the count
    // stays at one.
    EXPECT_TRUE(closed);
    EXPECT_EQ(Clicks(), before + 1);
}

// Their listeners used to click on their own; a close button with a sound of its own doesn't click.
TEST_F(MyButtonTest, EachButtonSoundsOnceAndACloseButtonOnlyItsOwnSound) {
    StartInLobby();
    // The order matters: an entry needs the page left by those before it, which is why MenuBtn
    // comes back whenever the settings have to be opened again.
    const struct {
        const char* path;
        int clicks;
        int closes;
    } kTaps[] = {
        {"MenuBtn", 1, 0},
        {"GameSettings/CloseBtn", 0, 1},
        {"MenuBtn", 1, 0},
        {"GameSettings/Faq", 1, 0},
        {"DropBtn", 1, 0},
        {"DownContent/Games", 1, 0},
        {"FQAAndroid/Close", 1, 0},
        {"MenuBtn", 1, 0},
        {"GameSettings/HowPlay", 1, 0},
        {"HowToPlay/0/NextBtn", 1, 0},
        {"HowToPlay/1/CloseBtn", 1, 0},
    };
    for (const auto& tap : kTaps) {
        // Both sounds are counted for each tap, so a close button that also clicked, or a plain
        // button that also played the closing sound, would fail.
        const int clicks = Clicks();
        const int closes = audio.Count("ui_close");
        Press(tap.path);
        EXPECT_EQ(Clicks() - clicks, tap.clicks) << tap.path;
        EXPECT_EQ(audio.Count("ui_close") - closes, tap.closes) << tap.path;
    }
}

// These are drawn by their own layouts rather than the shared looks; their listeners used to click on the release.
TEST_F(MyButtonTest, TheLobbysAndTheHomelandsOwnButtonsClickOnceOnThePress) {
    StartInLobby();
    // These too form a walk through the pages. The two entries with 0 close their page without a
    // click, and the helper then checks that none is heard on either the press or the release.
    const struct {
        const char* path;
        int clicks;
    } kPresses[] = {
        {"Bottom/Store/Defult", 1}, {"Parent/Diamond", 1},        {"Bottom/Skin/Defult", 1}, {"HallSkin0/Btn", 1},
        {"Bottom/Game/Defult", 1},  {"Top/StarterPack", 1},       {"Pop/CloseBtn", 1},       {"GameItem/Content", 1},
        {"GameDetail/CloseBtn", 0}, {"Content/Challenge/Btn", 1}, {"Challenge/BackBtn", 0},  {"HomelandBtn", 1},
        {"OpenListBtn/Btn", 1},
    };
    for (const auto& press : kPresses) ExpectClicksOnThePress(press.path, press.clicks);
}

TEST_F(MyButtonTest, ARoundsToolsAndGoldenBallsClickOnceOnThePress) {
    StartInLobby();
    StartRound({1, 2, 3, 4, 5});
    DaubCalls({1, 2, 3, 4, 5});
    // The helper waits until a button can be tapped, so a tool that becomes usable late is no
    // failure.
    for (const char* path : {"FourSelectOne/GrayBg", "GoldenBall/Content/Ball0/Bg", "SelfSelectOne/GrayBg"})
        ExpectClicksOnThePress(path);
}

TEST_F(MyButtonTest, ADisabledButtonsLabelIsGreyWithItsBody) {
    constexpr Color kGrey = Color::Rgb(0x574F70);
    constexpr Color kGreen = Color::Rgb(0x17751B);
    StartInLobby();
    Press("MenuBtn");
    Press("GameSettings/Register");
    EXPECT_FALSE(CanTap("AccountRegister/RegisterBtn"));
    // The outline is checked along with CanTap, since a button could refuse taps while its label
    // still looked enabled.
    EXPECT_EQ(LabelOutline("AccountRegister/RegisterBtn"), kGrey);

    // Filling in the form enables the button, and the same label must then turn green without the
    // page being reopened.
    Enter("AccountRegister", kEmail);
    EXPECT_TRUE(CanTap("AccountRegister/RegisterBtn"));
    EXPECT_EQ(LabelOutline("AccountRegister/RegisterBtn"), kGreen);
}

} // namespace

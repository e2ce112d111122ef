/*
 * Drives buttons, a scroll list and text fields with fingers, keys and the wheel, and checks what
 * they report. Every event gets a frame of its own, so a tap is a press and a release in two
 * frames. A field has to be tapped, or reached with Tab, before text is sent to it.
 */
#include "engine/input/Input.h"

#include "EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;
using enum TouchEvent::Phase;

namespace {

using Controls = EngineTest;

// Closes the input element as well, so whoever uses it opens one.
constexpr auto kField = R"(<text name="Text" anchor="fill" align="left" font-size="40"/></input>)";

TEST_F(Controls, ATapGoesToTheTopmostNodeThatTakesItAndOnToTheButtonAbove) {
    const Node canvas = Build(R"(
        <button name="Button" size="200 200"><node pos="200 0" size="100 100" taps="true"/></button>
        <image sprite="art" size="1000 1000"/>
        <node name="Cover" pos="-50 0" size="100 200" taps="true"/>)");
    std::string heard;
    const auto button = canvas.Require<Button>("Button");
    button->onClick.Add([&] {
        heard += 'a';
        // The length is 1 at the first click and 3 at the second, which turns the button off; the
        // listener after this one is still called.
        button->SetInteractable(heard.size() < 3);
    });
    button->onClick.Add([&] { heard += 'b'; });

    // Cover spans x from -100 to 0 and lies over the button's left half.
    Tap({-50, 0});
    EXPECT_EQ(heard, "");
    // The image lies on top here too, but takes no taps.
    Tap({50, 0});
    // Outside the button but on its child, which hands the tap up to it.
    Tap({200, 0});
    Tap({50, 0});
    EXPECT_EQ(heard, "abab");
}

TEST_F(Controls, ADragScrollsAndCancelsThePressAndTheMaskHidesWhatIsOutside) {
    const Node canvas = Build(R"(
        <scroll name="List" size="400 400"><node name="Viewport" anchor="fill" mask="true">
          <button name="Content" anchor="top" pivot="0.5 1" size="400 1000"/>
        </node></scroll>)");
    OnClick(canvas, "List/Viewport/Content", [] { FAIL(); });
    const auto list = canvas.Require<ScrollView>("List");
    // Content reaches down to -800, but the mask ends at -200.
    Tap({0, -300});

    Finger(Down, {0, 0});
    // The finger went down on Content, itself a button, and the drag takes the press away from it.
    Finger(Move, {0, 100});
    EXPECT_NEAR(list->Offset(), 100, 0.01);
    EXPECT_TRUE(Input::Get().PointerHeld());
    Finger(Up, {0, 100});
    Frames(300);
    // 1000 of content less 400 of viewport leaves 600 to scroll.
    EXPECT_NEAR(list->Offset(), 600, 0.01) << "coasts to the end";

    Send(WheelEvent{{500, 500}, 10});
    Frames(60);
    EXPECT_NEAR(list->Offset(), 0, 0.01);
}

TEST_F(Controls, AnEditEndsBeforeTheTapThatTookTheFocus) {
    const Node canvas = Build(
        std::string(
            R"(<button name="OK" pos="0 -200" size="100 100" interactable="false"/><input name="Field" size="400 100">)") +
        kField);
    std::string sent;
    const auto field = canvas.Require<InputField>("Field");
    const auto ok = OnClick(canvas, "OK", [&] { sent = field->GetText(); });
    // OK starts switched off, and only this listener turns it on. If the edit ended after the tap,
    // the click would find the button off and nothing would be sent.
    field->onEndEdit.Add([&](const std::string& text) { ok->SetInteractable(!text.empty()); });

    Tap({0, 0});
    Send(TextEvent{"héllo"});
    Tap({0, -200});
    EXPECT_EQ(sent, "héllo");
}

TEST_F(Controls, FieldsSelectCopyPasteMaskAndPassTheFocusOn) {
    const Node canvas = Build(std::string(R"(<input name="A" size="400 100">)") + kField +
                              R"(<input name="B" pos="0 -200" size="400 100" password="true" limit="4">)" + kField);
    Tap({0, 0});
    Send(TextEvent{"abcdef"});
    // At size 40 a character is 20 units wide and the text starts at -200, so the caret lands
    // after "ab".
    Tap({-160, 0});
    // This selects "cdef"; the cut leaves "ab", and Backspace "a".
    Send(KeyEvent{.key = Key::End, .shift = true});
    Send(KeyEvent{.key = Key::X, .control = true});
    Send(KeyEvent{Key::Backspace});
    EXPECT_EQ(canvas.Require<InputField>("A")->GetText(), "a");

    Send(KeyEvent{Key::Tab});
    Send(TextEvent{"1"});
    // "1" and "cdef" make five characters, and the limit of 4 drops the last.
    Send(KeyEvent{.key = Key::V, .control = true});
    Send(KeyEvent{.key = Key::A, .control = true});
    Send(KeyEvent{.key = Key::C, .control = true});
    EXPECT_EQ(canvas.Require<InputField>("B")->GetText(), "1cde");
    EXPECT_EQ(canvas.Require<Text>("B/Text")->GetText(), "••••");
    EXPECT_EQ(Device::Get().Clipboard(), "cdef") << "a password is never copied";
    EXPECT_FALSE(Input::Get().KeyDown(Key::C));
}

TEST_F(Controls, ASecondFingerAndTheWheelsPinchCountOnlyWithMultiTouch) {
    for (const bool multiTouch : {false, true}) {
        Input::Get().SetMultiTouch(multiTouch);
        Finger(Down, {0, 0});
        Finger(Down, {100, 0}, 1);
        EXPECT_EQ(Input::Get().TouchCount(), multiTouch ? 2 : 1);
        Finger(Up, {100, 0}, 1);
        Finger(Up, {0, 0});

        Send(WheelEvent{{500, 500}, 1});
        EXPECT_EQ(Input::Get().TouchCount(), multiTouch ? 1 : 0) << "one finger lands first";
        // The second finger of the pinch lands one frame later, and both are gone within ten more.
        Frames();
        EXPECT_EQ(Input::Get().TouchCount(), multiTouch ? 2 : 0);
        Frames(10);
        EXPECT_EQ(Input::Get().TouchCount(), 0);
    }
}

} // namespace

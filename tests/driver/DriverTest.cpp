/*
 * Checks the text commands through which a driver plays the game: tapping, typing, listing nodes,
 * moving time and taking pictures. SetUp lays a small panel with a button and an input field over
 * the running game, so the expected positions don't depend on the game's own pages. Run sends one
 * line and parses the JSON answer, which means that even a refused command must answer with valid
 * JSON.
 */
#include "driver/Commands.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace {

using engine::Node;
using nlohmann::json;
using testing::HasSubstr;

/// A small panel on top of whatever the game shows.
class DriverTest : public GameTest {
protected:
    void SetUp() override {
        // Set before Start, so that it already applies to requests made while the game starts.
        network.HoldRequests("");
        Start();
        const Node canvas = Node::Create("Probe");
        canvas.Add<engine::Canvas>()->SetOrder(30000);
        // Without this a scene change in the game below would take the panel away.
        canvas.KeepAcrossScenes();
        panel = Node::Create("Panel", canvas);

        const Node button = Tappable("OK Btn", {-200, 0});
        button.Add<engine::Button>()->onClick.Add([this] { ++clicks; });
        Node::Create("Label", button).Add<engine::Text>()->SetText("OK");

        const Node input = Tappable("Name", {200, 0});
        Node::Create("Text", input).Add<engine::Text>();
        field = input.Add<engine::InputField>();
    }

    Node Tappable(std::string name, engine::Vec2 position) const {
        Node node = Node::Create(std::move(name), panel);
        node.SetSize({300, 100});
        node.SetPosition(position);
        node.SetTakesTaps(true);
        return node;
    }

    json Run(const std::string& line) { return json::parse(driver::Execute(Driver(), line)); }

    Node panel;
    engine::Ref<engine::InputField> field;
    int clicks = 0;
};

TEST_F(DriverTest, TapsOnlyWhatAPlayerCouldReach) {
    // A full path, a shortened path to the label inside the button, and the button's centre on the
    // screen must all reach the same button.
    for (const char* line : {"tap /Probe/Panel/OK Btn", "tap Probe/Label", "touch 421 1104"})
        EXPECT_EQ(Run(line), json({{"ok", true}})) << line;
    EXPECT_EQ(clicks, 3);
    // The drag begins and ends on the button, which spans x 271 to 571, but must not click it; the
    // count at the end is still 3.
    Run("drag 300 1104 540 1104");

    // Has the button's size and position and is created later, so it lies on top and takes the
    // taps.
    const Node cover = Tappable("Cover", {-200, 0});
    EXPECT_THAT(Run("tap Probe/OK Btn").value("error", ""), HasSubstr("/Probe/Panel/Cover would take"));
    EXPECT_FALSE(Run("tree Probe/OK Btn")["nodes"][0].contains("button"));
    // The cover goes first, so that the next refusal is due to the hidden panel and not to the
    // cover.
    cover.Hide();
    panel.Hide();
    EXPECT_THAT(Run("tap Probe/OK Btn").value("error", ""), HasSubstr("not visible"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(DriverTest, ListsVisibleNodesFromTheTopLeft) {
    // Raising the panel by 104 moves the button's centre from 1104 to 1000 on the screen, where y
    // runs downwards. Half its height less gives the 950 in the rect.
    panel.SetY(104);
    const json nodes = Run("tree Probe/OK Btn")["nodes"];
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0], R"({"path":"/Probe/Panel/OK Btn","rect":[271,950,300,100],"button":true})"_json);
    EXPECT_EQ(nodes[1]["text"], "OK");
}

TEST_F(DriverTest, TypingReplacesTheTextAndEndsTheEdit) {
    // Nothing has been tapped yet, so there is no field to type into.
    EXPECT_EQ(Run("type early")["ok"], false);
    field->SetText("old");
    Run("tap Probe/Name");
    // Everything after the first space is text, including the double and the trailing blank.
    Run("type Zoë  B ");
    EXPECT_EQ(field->GetText(), "Zoë  B ");
    EXPECT_FALSE(field->Focused());
}

TEST_F(DriverTest, TimeMovesOnlyAsAsked) {
    const engine::Clock& clock = engine::Clock::Get();
    const auto start = clock.UtcMilliseconds();
    Run("wait 0.5");
    Run("clock 86400");
    Run("until Probe/OK Btn");
    EXPECT_EQ(Run("until Nowhere 1.5")["ok"], false);
    // The waits add up to 0.5 + 1.5 = 2 seconds, or 120 frames at 60 a second. Setting the clock
    // on by a day runs no frames, and waiting for a node that is already there takes no time.
    EXPECT_EQ(clock.Frame(), 120u);
    EXPECT_EQ(clock.UtcMilliseconds() - start, 86'402'000);
}

TEST_F(DriverTest, AnswersBadLinesAndCarriesOn) {
    // The byte \xff is not valid UTF-8, so the answer can't simply quote it and still be JSON.
    // 1e300 is a valid number but too large for a clock in milliseconds.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "touch 1", "drag 1 2 3 x", "tap",
                             "tap \xff", "tree Nowhere", "shot /nowhere/a.png", "clock 1e300"})
        EXPECT_EQ(Run(line)["ok"], false) << line;
    EXPECT_GE(Run("shot " + DataDir() + "/a.png")["draw_calls"], 1);
}

} // namespace

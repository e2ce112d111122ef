/*
 * Checks where nodes end up on the screen, what dead handles do, how text is fitted and how layout
 * faults are reported. Expected places follow from a screen whose centre is (500, 500). Results
 * are read straight after a change, without a frame between; only the destroyed node is given one.
 */
#include "EngineTest.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Scene = EngineTest;

TEST_F(Scene, RectanglesAreRightWheneverTheyAreRead) {
    const Node canvas = Build(R"(
        <column name="List" active="false" size="200 0" pivot="0.5 1" spacing="10" padding="5 15">
          <node name="A" size="200 100"><node name="Corner" anchor="top-right" pos="-10 -10"/></node>
          <node name="B" anchor="fill-x" size="-20 50"/>
        </column>)");
    const Node list = canvas.Require("List");
    // 5 + 100 + 10 + 50 + 15 = 180, although the list is hidden and no frame has run.
    EXPECT_EQ(list.Size(), Vec2(200, 180));
    // From the top at 500, padding 5, A's 100 and spacing 10 put B's upper edge at 385. Its width
    // is 200 - 20.
    EXPECT_EQ(list.Require("B").ScreenRect(), Rect({{410, 335}, {590, 385}}));

    list.Require("A").SetSize({300, 40});
    // Half the new size less 10 each way: 150 - 10 and 20 - 10.
    EXPECT_EQ(list.Require("A/Corner").Position(), Vec2(140, 10));
    list.Require("A").Hide();
    // A hidden node gives up its height and its spacing, so B's centre lies 5 + 25 below the top.
    EXPECT_EQ(list.Require("B").Position().y, -30);
}

TEST_F(Scene, ReparentingKeepsTheLookOnScreenUnlessToldOtherwise) {
    const Node canvas = Build(
        R"(<node name="Turned" pos="100 0" scale="2" rotation="90"/><node name="Child" pos="100 50" size="10 20"/>)");
    const Node child = canvas.Require("Child");
    // Child is 50 above Turned. Turned back by 90 degrees that is (50, 0), and the scale of 2
    // halves it.
    child.SetParent(canvas.Require("Turned"));
    EXPECT_NEAR(child.Position().x, 25, 1e-3);
    EXPECT_NEAR(child.Scale().x, 0.5, 1e-5);
    EXPECT_NEAR(child.Rotation(), -90, 1e-3);

    // This time the local values stay, so the node moves on screen. It goes in behind its sibling.
    child.SetParent(canvas, false);
    EXPECT_NEAR(child.Position().x, 25, 1e-3);
    EXPECT_EQ(canvas.Child(1), child);
}

TEST_F(Scene, ADeadHandleIsHarmless) {
    const Node canvas = Build(R"(<node name="A"><text name="B" text="kept"/></node>)");
    const Node node = canvas.Require("A");
    const auto text = node.Require<Text>("B");
    node.Destroy();
    Frames();

    // Asking a dead node for a child logs no error, unlike asking the live canvas below.
    EXPECT_FALSE(node || text || node.Require("B") || node.Clone(canvas));
    text->SetText("lost");
    node.SetPosition({1, 1});
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(node.Position(), Vec2(0));

    canvas.Require("A/B");
    // Takes the expected error out, or the fixture would fail the test.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("/Canvas/A/B")));
}

TEST_F(Scene, AWorldCanvasIsSeenThroughTheCamera) {
    const Node camera = Node::Create("Camera");
    // The size is half the height of the view: 500 units fill 1000 pixels, 2 to the unit.
    camera.Add<Camera>()->SetOrthographicSize(250);
    camera.SetPosition({100, 0});
    const Node canvas = Build(R"(<node name="A" pos="100 100" size="50 50"/>)", R"(space="world")");
    // A is 100 units above the camera, so its centre is at 500 + 200 = 700, with 50 pixels to each
    // side.
    EXPECT_EQ(canvas.Require("A").ScreenRect(), Rect({{450, 650}, {550, 750}}));
}

TEST_F(Scene, TextShrinksAndWrapsBeforeItIsCutShort) {
    const struct {
        const char* attributes;
        float size;
        std::size_t glyphs;
        char32_t last;
    } cases[] = {{R"(size="1000 100")", 100, 9, 'i'},
                 {R"(size="300 300" wrap="true")", 100, 9, 'i'},
                 {R"(size="300 100")", 59, 9, 'i'},
                 {R"(size="60 100")", 30, 4, U'…'}};
    for (const auto& each : cases) {
        const Node canvas = Build(std::string(R"(<text font-size="100" text="abcd efghi" )") + each.attributes + "/>");
        const DrawList& list = Screen::Get().Paint();
        // Ten characters in 300 units get 30 each, hence a size near 60. At size 30 a width of 60
        // holds three letters and the ellipsis.
        EXPECT_NEAR(list.runs.at(0).type.pixelSize, each.size, 3) << each.attributes;
        // The space draws no glyph, so whole text counts nine.
        EXPECT_EQ(list.glyphs.size(), each.glyphs) << each.attributes;
        EXPECT_EQ(list.glyphs.back().character, each.last) << each.attributes;
        // The draw list is the whole screen's, and a canvas left over would count in the next
        // case.
        canvas.Destroy();
    }
}

TEST(Layout, NamesThePlaceOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<image at="here" colour="#FFF"/>)", "unknown attribute 'colour'"},
        {R"(<node at="here" pos="1 2 3"/>)", "bad value for 'pos'"},
        {R"(<picture at="here"/>)", "unknown element"},
        {R"(<node><clip><track at="here" path="Gone" scale="0: 1"/></clip></node>)", "no node \"Gone\""},
        {R"(<node><clip><track at="here" scale="0: 1 wobbly"/></clip></node>)", "bad value for 'scale'"}};
    for (const auto& [xml, message] : cases) {
        const auto errors = CheckLayout(xml);
        // The mark that names the place must not be reported as a fault itself.
        ASSERT_EQ(errors.size(), 1u) << xml;
        EXPECT_EQ(errors[0].at, "here");
        EXPECT_THAT(errors[0].message, HasSubstr(message));
    }
}

} // namespace

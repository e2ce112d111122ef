/*
 * Checks tweens, animators and skeletons by the position or rotation they leave on a node. Time is
 * counted in frames, 60 to the second. A clip or tween of one second is therefore half done after
 * 30.
 */
#include "EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"

using namespace engine;

namespace {

using Animation = EngineTest;

TEST_F(Animation, ATweenEasesOutOnAHiddenNodeAndCanBeKeptAndPlayedBackwards) {
    const Node node = Build(R"(<node name="A" active="false"/>)").Require("A");
    int ends = 0;
    const Tween tween = Tween::MoveX(node, 100, 1).Keep().Then([&] { ++ends; });
    // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way.
    Frames(30);
    EXPECT_NEAR(node.Position().x, 75, 0.01);
    Frames(30);
    EXPECT_EQ(node.Position().x, 100);

    tween.PlayBackwards();
    Frames(90);
    EXPECT_EQ(node.Position().x, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Animation, ATweenLoopsBackAndForthUntilItIsKilledWithoutItsCallback) {
    const Node node = Build(R"(<node name="A"/>)").Require("A");
    Tween::MoveX(node, 60, 1).With(Ease::Linear).Loop(4, Tween::Looping::BackAndForth).Then([] { FAIL(); });
    // One pass out to 60 and a quarter of the way back: 60 - 15 = 45.
    Frames(75);
    Tween::KillAll(node);
    Frames(300);
    EXPECT_NEAR(node.Position().x, 45, 0.01);
}

TEST_F(Animation, AnAnimatorStartsAgainWhenShownAnewAndOwnsItsEndEvent) {
    const Node canvas =
        Build(R"(<node name="Pool" active="false"/><node name="A"><clip><track x="0: 0; 1: 60"/></clip></node>)");
    const Node node = canvas.Require("A");
    // The clone plays on undisturbed and ends during the 59 frames below; with a shared event that
    // end would be heard.
    node.Clone(canvas);
    std::vector<float> ends;
    node.Require<Animator>()->completed.Add([&] { ends.push_back(node.Position().x); });

    Frames(30);
    node.SetParent(canvas.Require("Pool"));
    node.SetParent(canvas);
    // One frame short of a whole clip since the return. Had the clip gone on from frame 30, it
    // would have ended by now.
    Frames(59);
    EXPECT_TRUE(ends.empty());
    Frames(100);
    EXPECT_THAT(ends, testing::ElementsAre(60));
}

TEST_F(Animation, ASkeletonUndoesOneClipBeforeItPlaysAnother) {
    const Node figure = Build(R"(
        <skeleton name="Figure" play="wave"><node name="Arm" rotation="5"/>
          <clip name="wave"><track path="Arm" rotation="0: 40; 1: 80"/></clip>
          <clip name="hop"><track path="Arm" shift="0: 0 0; 1: 0 10"/></clip>
        </skeleton>)")
                            .Require("Figure");
    const auto skeleton = figure.Require<Skeleton>();
    int ends = 0;
    skeleton->completed.Add([&] { ++ends; });
    skeleton->SetTimeScale(2);
    // 70 frames at double speed are 2.33 seconds of a one-second clip, hence two ends.
    Frames(70);
    EXPECT_EQ(ends, 2);

    // The new clip has no rotation track, so only undoing the old one brings back the 5 of the
    // layout, and that without a frame.
    skeleton->Play("hop", false);
    EXPECT_EQ(figure.Require("Arm").Rotation(), 5);
}

} // namespace

#include "engine/input/Input.h"
#include "homeland/HomelandFixture.h"

using namespace game;
using engine::Vec2;

namespace {

class HomelandCamera : public HomelandFixture {
protected:
    static constexpr Vec2 kLawn{600, 1700};

    engine::Rect Map() { return Find("ReferenceObject").ScreenRect(); }

    void Zoom(float notches) {
        Wheel(kLawn, notches);
        Wait(0.5);
    }
};

TEST_F(HomelandCamera, TheMapFollowsTheFingerUpToItsEdgesAndADragBuysNothing) {
    SetCoins(kCost);
    Launch();
    for (const float notches : {0.f, 1.f}) {
        Zoom(notches);
        const Vec2 marker = CentreOf("QuickBuildParent/enable");
        Drag(marker, marker + Vec2(150, 200));
        EXPECT_LT(engine::Length(CentreOf("QuickBuildParent/enable") - marker - Vec2(150, 200)), 1);
    }
    EXPECT_EQ(Coins(), kCost);

    for (int i = 0; i < 8; ++i) Drag({1100, 1900}, {200, 400});
    EXPECT_NEAR(Map().max.x, 1242, 0.5);
    EXPECT_NEAR(Map().min.y, 0, 0.5);
    for (int i = 0; i < 8; ++i) Drag({200, 400}, {1100, 1900});
    EXPECT_NEAR(Map().min.x, 0, 0.5);
    EXPECT_NEAR(Map().max.y, 2208, 0.5);
}

TEST_F(HomelandCamera, PinchingStopsAtBothBounds) {
    Launch();
    const float upper = Find("ReferenceObject").Size().y / 2 * 0.98f;
    for (int i = 0; i < 3; ++i) Zoom(-5);
    EXPECT_NEAR(CameraSize(), upper, 0.5);
    for (int i = 0; i < 3; ++i) Zoom(5);
    EXPECT_NEAR(CameraSize(), upper * 0.3f, 0.5);

    Leave();
    EXPECT_FALSE(engine::Input::Get().MultiTouch());
}

TEST_F(HomelandCamera, HoldsStillUnderTheListAndWhereTheMapIsTooSmall) {
    options.screenWidth = 1536;
    options.screenHeight = 2048;
    Launch();
    OpenList();
    Drag({700, 1950}, {900, 1850});
    Wheel({700, 1950}, 2);
    Wait(0.5);
    EXPECT_EQ(CameraPosition(), Vec2(2250, -930));
    EXPECT_EQ(CameraSize(), 720);

    Tap("CreateList/Close");
    engine::Camera::Main()->SetOrthographicSize(4000);
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        EXPECT_LT(engine::Length(Map().Centre() - Vec2(768, 1024)), 0.5);
    }
}

} // namespace

/*
 * Drives the homeland map with drags, wheel notches and single touch events, and reads the result
 * from the map's rectangle on screen and from the camera's position and size. The tests cover the
 * edges where a drag stops, the two bounds of the zoom, the moment at which a pinch forgets its
 * former distance, and the states in which the camera has to hold still.
 */
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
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
    // The coins pay for one piece exactly, so a drag that counted as a tap on the marker it starts
    // from would show in the balance.
    SetCoins(kCost);
    Launch();
    for (const float notches : {0.f, 1.f}) {
        Zoom(notches);
        const Vec2 marker = CentreOf("QuickBuildParent/enable");
        Drag(marker, marker + Vec2(150, 200));
        EXPECT_LT(engine::Length(CentreOf("QuickBuildParent/enable") - marker - Vec2(150, 200)), 1);
    }
    EXPECT_EQ(Coins(), kCost);

    // Eight drags of (-900, -1500) go further than the map can follow, so its right edge rests on
    // that of the 1242 pixel wide screen. The rectangle's y runs against the finger's, which is
    // why drags towards smaller y end with min.y at 0.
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

TEST_F(HomelandCamera, APinchStartsAfreshOnlyAfterAFrameOfOneFinger) {
    using enum engine::TouchEvent::Phase;
    Launch();
    // The wheel stands in for two fingers that land one after the other, so each notch zooms alike.
    const float start = CameraSize();
    Zoom(-1);
    const float notch = CameraSize() - start;
    EXPECT_GT(notch, 0);
    // Each notch is measured against the size just before it, so a distance carried over from the
    // last pinch would show as an uneven step. The sizes run from one notch above the start to
    // two, one and none.
    for (const float notches : {-1, 1, 1}) {
        const float before = CameraSize();
        Zoom(notches);
        EXPECT_NEAR(CameraSize(), before - notches * notch, 0.01);
    }

    // Fingers 0 and 1 so far apart across the middle of the screen; finger 2 between them.
    const auto fingers = [this](engine::TouchEvent::Phase phase, float gap, std::initializer_list<long> which) {
        for (const long finger : which) {
            const float x = 621 + (finger == 0 ? -gap / 2 : finger == 1 ? gap / 2 : 0);
            engine::Input::Get().Push(engine::TouchEvent{phase, finger, {x, 1100}});
        }
        Frames();
    };
    const struct {
        const char* between;
        std::function<void()> pause;
        bool zoomsIn; ///< as for a pinch compared with nothing
    } cases[] = {
        {"no finger",
         [&] {
             fingers(Up, 320, {0, 1});
             Frames(3);
             fingers(Down, 320, {0, 1});
         },
         false},
        {"three fingers",
         [&] {
             fingers(Down, 0, {2});
             Frames(3);
             fingers(Up, 0, {2});
             Frames();
         },
         false},
        {"one finger",
         [&] {
             fingers(Up, 320, {1});
             Frames(3);
             fingers(Down, 320, {1});
         },
         true},
    };
    for (const auto& [between, pause, zoomsIn] : cases) {
        SCOPED_TRACE(between);
        for (const float gap : {400, 360, 320}) fingers(gap == 400 ? Down : Move, gap, {0, 1});
        pause();
        const float size = CameraSize();
        // Against the remembered 320 a gap of 300 is closer and zooms out. After frames of one
        // finger nothing is remembered, so the same 300 counts as a spread and zooms in.
        fingers(Move, 300, {0, 1}); // closer than before the pause
        EXPECT_NE(CameraSize(), size);
        EXPECT_EQ(CameraSize() < size, zoomsIn);
        fingers(Up, 300, {0, 1});
        Frames(2);
    }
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
    // A size of 4000 shows more than the whole map, so no position can fill the screen. The map
    // has to rest on the screen's centre in each frame and not jump between its edges.
    engine::Camera::Main()->SetOrthographicSize(4000);
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        EXPECT_LT(engine::Length(Map().Centre() - Vec2(768, 1024)), 0.5);
    }
}

} // namespace

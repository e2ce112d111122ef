/*
 * Runs the whole game and checks its framework from the outside: timers, bundles, scene changes,
 * dialogs, pictures and sound. The tests start the game through the fixture, let a chosen number
 * of frames or seconds go by, and then compare what the screen shows or what the callbacks
 * recorded. Some quit and start again within one test; the fixture's network and audio outlive the
 * game, so their counts span both runs.
 */
#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/assets/ABLoader.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipHavingFunUICtrl.h"
#include "app/dialogs/TipMsgUICtrl.h"
#include "app/images/AsyncImageManager.h"
#include "app/images/CaptureManager.h"
#include "app/images/Files.h"
#include "app/scenes/ABSceneManager.h"
#include "app/sound/SoundManager.h"
#include "driver/Driver.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/outside/Http.h"
#include "engine/outside/Preferences.h"
#include "engine/outside/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "host/Game.h"
#include "support/PlayerTest.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

class AppFrame : public PlayerTest {
protected:
    static FrameScheduler& Scheduler() { return FrameScheduler::Instance(); }

    /// A copy of the game's files in which one bundle is damaged.
    void Damage(const std::string& bundle) {
        StartInMainScene();
        // Read while the game runs; the copy takes effect at the next start, and the original
        // files stay intact.
        const auto original = Settings::Get().rawFilesDir;
        Quit();
        options.rawFilesDir = DataDir() + "/raw";
        namespace fs = std::filesystem;
        fs::copy(original, options.rawFilesDir, fs::copy_options::recursive);
        WriteFile(options.rawFilesDir + "/android/" + bundle, "12345678 no zip");
    }

    void ServePicture(const std::string& path, int width) {
        // The width is what tells the pictures apart in the tests.
        const std::string png = Texture::FromBitmap(Bitmap::Black(width, 1))->EncodePng();
        network.Intercept(path, [png](const HttpRequest&) { return HttpResponse{true, 200, png}; });
    }
};

struct Counter {
    void Count() { ++calls; }
    void CountOnce() {
        Count();
        FrameScheduler::Instance().removeLoop({this, &Counter::CountOnce});
    }

    int calls = 0;
};

TEST_F(AppFrame, LoopsAndTheTickStandStillInAPauseButDelaysGoOn) {
    StartInLobby();
    Counter once, loop, tick;
    Scheduler().registLoop({&once, &Counter::CountOnce});
    // The same loop is registered twice and must still run once a frame, or the count would be
    // near 358.
    for (int i = 0; i < 2; ++i) Scheduler().registLoop({&loop, &Counter::Count});
    FrameScheduler::SecondUpdate().Add(&tick, &Counter::Count);
    Frames(180);
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(loop.calls, 179) << "the loop after one that removes itself skips that frame";
    EXPECT_EQ(tick.calls, 3);

    Scheduler().SetPaused();
    Scheduler().Delay(1, [&] { once.Count(); });
    Frames(120);
    // Two seconds pass: the delay fires and makes `once` 2, while the loop and the tick keep their
    // old counts.
    EXPECT_THAT((std::array{once.calls, loop.calls, tick.calls}), ElementsAre(2, 179, 3));
    // The counters are locals that the scheduler still points to, so the game ends before they do.
    Quit();
}

TEST_F(AppFrame, TimedRoutinesCallBackInTheirFrames) {
    StartInLobby();
    std::vector<std::pair<int, float>> calls; // frames since the start, and the value
    const auto start = Clock::Get().Frame();
    const auto note = [&](float value) { calls.emplace_back(int(Clock::Get().Frame() - start), value); };
    const auto finish = [&] { note(-1); };
    using Calls = decltype(calls);

    Scheduler().DelayFrameLoop(2, 0, note, finish);
    Scheduler().DelayLoop(0, 1, note, finish);
    // No interval means that all rounds run at once. The second -1 belongs to `DelayLoop`, which
    // had no rounds and only finishes.
    EXPECT_EQ(std::exchange(calls, {}), (Calls{{0, 0}, {0, 1}, {0, -1}, {0, -1}}));

    Scheduler().DelayFrameLoop(3, 3, note, finish);
    Frames(10);
    EXPECT_EQ(std::exchange(calls, {}), (Calls{{3, 0}, {6, 1}, {9, 2}, {9, -1}}));

    Scheduler().DelayLoop(2, 0.1f, note, finish);
    Frames(20);
    // 0.1 seconds are 6 frames; counted from frame 10, the rounds fall on 16 and 22.
    EXPECT_EQ(std::exchange(calls, {}), (Calls{{16, 0}, {22, 1}, {22, -1}}));

    Scheduler().LerpToTarget(0, 10, 4 * Clock::Get().Delta(), note, finish);
    Frames(10);
    // Begun at frame 30 with a length of 4 frames: halfway at 32, the target at 34, then the
    // target once more together with the finish.
    EXPECT_EQ(calls, (Calls{{32, 5}, {34, 10}, {35, 10}, {35, -1}}));
}

TEST_F(AppFrame, ADelayedRunWaitsUntilItIsStartedAndThenCallsBackOnce) {
    StartInLobby();
    std::vector<int> calls; // frames since the start
    const auto start = Clock::Get().Frame();
    FrameScheduler::DelayedRun run =
        FrameScheduler::DelayTime(0.1f, [&] { calls.push_back(int(Clock::Get().Frame() - start)); });
    Frames(10);
    EXPECT_THAT(calls, testing::IsEmpty());
    // The 0.1 seconds count from here: 10 frames already gone and 6 more make 16.
    Scheduler().StartRun(std::move(run));
    Frames(30);
    EXPECT_THAT(calls, ElementsAre(16));
}

TEST_F(AppFrame, TheTickCarriesItsRemainderAndComesAtMostOnceAFrame) {
    // With frames of 0.4 the sum reaches 1.2 in the third, and the 0.2 left over brings the next
    // tick in the fifth. One long frame of 3.5 gives a single tick and leaves 2.5, which the next
    // two frames work off, one tick each, down to 0.7.
    const std::pair<std::vector<float>, std::string> cases[] = {
        {std::vector(8, 0.4f), "00101001"},
        {{3.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f}, "111001"},
    };
    network.HoldRequests("login");
    for (const auto& [frameTimes, wanted] : cases) {
        Counter tick;
        Start();
        FrameScheduler::SecondUpdate().Add(&tick, &Counter::Count);
        std::string ticks;
        for (const float seconds : frameTimes) {
            Driver().runFrame = [seconds](host::Game& game) { game.Frame(seconds); };
            Frames();
            // A second tick in one frame would show as a 2.
            ticks += std::to_string(std::exchange(tick.calls, 0));
        }
        EXPECT_EQ(ticks, wanted);
        Quit();
    }
}

TEST_F(AppFrame, TheCountClimbsByOneAFrameAndWaitsForWhatIsMissing) {
    struct Case {
        bool slowData, slowScene;
        int waitsAt;
    };
    StartInMainScene();
    // Late data holds the count at 55, a late scene at 85, and both together already at 40.
    for (const auto [slowData, slowScene, waitsAt] : {Case{true, true, 40}, {true, false, 55}, {false, true, 85}}) {
        Quit();
        network.ForgetRequests();
        if (slowData) network.HoldReplies("cashList");
        Start();
        // Bundles open one a frame, and the scene has to wait for the skin's.
        for (int i = 0; slowScene && i < 120; ++i) ABLoader::Instance().LoadAB("none" + std::to_string(i));
        Until([&] { return Visible("Progress") && TextOf("PreLoading/Progress") == "1%"; });
        for (int percent = 2; percent <= 100; ++percent) {
            Frames();
            ASSERT_EQ(TextOf("PreLoading/Progress"), std::to_string(std::min(percent, waitsAt)) + '%');
        }
        network.Release();
        Until([&] { return TextOf("PreLoading/Progress") == "100%"; }, 2);
        Frames();
        EXPECT_TRUE(Visible("UICanvas"));
        EXPECT_FALSE(Scenes::Get().Find("/Canvas"));
        EXPECT_EQ(network.Count("login"), 0);
    }
}

TEST_F(AppFrame, AScreenSquatterThanSeventeenToTenIsATablet) {
    // The last case is exactly 1.7 and no longer a tablet; 1920 to 1200 is 1.6.
    for (const auto& [width, height, tablet] :
         {std::tuple{1536, 2048, true}, {1200, 1920, true}, {1000, 1700, false}}) {
        options.screenWidth = width;
        options.screenHeight = height;
        Restart();
        Frames();
        EXPECT_EQ(GameZone::Instance().isTablet, tablet) << width;
    }
}

TEST_F(AppFrame, BundlesOpenInOrderAndEveryRequestIsAnswered) {
    StartInLobby();
    std::string order;
    for (const auto& [bundle, mark] : {std::pair("skin1", 'a'), {"none", 'b'}, {"skin2", 'c'}, {"none", 'd'}})
        ABLoader::Instance().LoadAB(bundle, [&order, mark = mark] { order += mark; });
    Frames(5);
    // The two requests for "none" are answered together, at the first one's turn, so d comes
    // before c. A missing bundle still answers.
    EXPECT_EQ(order, "abdc");
    EXPECT_FALSE(ABLoader::Instance().GetAsset<Sprite>("none", "map_bg"));
    EXPECT_TRUE(ABLoader::Instance().GetAsset<Sprite>("skin2", "map_bg"));
}

TEST_F(AppFrame, TheCurtainTakesAllInputAndWhatArrivesAfterItsSceneDoesNoHarm) {
    StartInLobby();
    const Node node = Find("UICanvas");
    const auto text = node.GetInChildren<Text>();
    int late = 0;
    const auto touch = [&] {
        // Adds one only if both handles have turned empty with their scene; the calls after it
        // must then do nothing.
        late += !node && !text;
        node.Require("Tip").SetScale(2);
        text->SetText("late");
    };
    // The tween's end lies past the scene change, so its `Then` must not run.
    Tween::Value(node, 0, 1, 5, [](float) {}).Then([] { FAIL(); });
    Scheduler().Delay(5, touch);
    network.HoldReplies("late");
    Http::Get().Send({.url = "http://127.0.0.1/late"}, [&](const HttpResponse&) { touch(); });

    TipCmnUICtrl::Instance().Show("Unanswered", [&] { ++late; });
    Wait(0.5);
    ABSceneManager::Instance().GoHomeland();
    ABSceneManager::Instance().GoGame();
    EXPECT_FALSE(CanTap("CmnTipUI/OKBtn"));
    // The second change was asked for during the first and starts no curtain of its own.
    EXPECT_EQ(FindAll("SceneChange").size(), 1u);
    Wait(6);
    network.Release();
    Frames(2);
    Tap("CmnTipUI/OKBtn");
    // One each from the delay, the late reply and the dialog's button, which outlived the scene.
    EXPECT_EQ(late, 3);
}

TEST_F(AppFrame, ASceneThatCannotBeLoadedLeavesThePlayerWhereTheyWere) {
    Damage("homeland");
    StartInLobby();
    ABSceneManager::Instance().GoHomeland();
    TapWhenReady("CmnTipUI/OKBtn");
    UntilGone("SceneChange", 2);
    Wait(3);
    EXPECT_TRUE(Visible("UICanvas/Tip"));
}

TEST_F(AppFrame, AMessagesCallbackMayOpenTheNextAndAToastClosesItself) {
    StartInLobby();
    std::string heard;
    TipCmnUICtrl& dialog = TipCmnUICtrl::Instance();
    dialog.Show("Replaced", [&] { heard += 'x'; });
    // The callback reopens the same dialog from inside its own answer; the new callback must
    // survive that.
    dialog.Show("First", [&] { dialog.ReSubmitShow([&] { heard += 'b'; }); });
    TapWhenReady("CmnTipUI/OKBtn");
    EXPECT_EQ(TextOf("CmnTipUI/OKBtn"), "Re-Submit");
    TapWhenReady("CmnTipUI/OKBtn");
    EXPECT_EQ(heard, "b");

    for (int i = 0; i < 2; ++i) {
        TipMsgUICtrl::Instance().Show("Toast");
        Wait(1.9);
    }
    // 3.8 seconds after the first toast but 1.9 after the second: showing it again restarts its
    // two seconds.
    EXPECT_TRUE(Visible("MsgTipUI"));
    UntilGone("MsgTipUI", 0.2);
}

TEST_F(AppFrame, APanelHearsEveryEndOfItsOwnClipAndNoneOfAnothers) {
    StartInLobby();
    const Node layout = ABLoader::Instance().GetAsset<Node>("common", "HavingFun");
    std::array<Popup, 2> popups;
    std::string ends;
    popups[0].Bind(layout.Clone(Find("UICanvas")), [&] { ends += 'a'; });
    popups[1].Bind(layout.Clone(Find("UICanvas")), [&] { ends += 'b'; });
    for (const int index : {0, 1, 0}) {
        popups[index].Open();
        Wait(1.5);
    }
    // Both panels are clones of one layout, so an end heard by the wrong one would add letters.
    EXPECT_EQ(ends, "aba");
}

TEST_F(AppFrame, ThePlainRatingDialogOpensTheStoreOnlyForFiveStars) {
    StartInLobby();
    TipHavingFunUICtrl& dialog = TipHavingFunUICtrl::Instance();
    dialog.InitUI(ABLoader::Instance().GetAsset<Node>("common", "HavingFun").Clone(Find("UICanvas")));
    for (const int stars : {4, 5}) {
        dialog.Show({});
        // The stars are named from zero: four stars are Defult_3.
        TapWhenReady("Defult_" + std::to_string(stars - 1));
        Tap("HavingFun/OKBtn");
        EXPECT_EQ(device.openedUrls.size(), stars == 5 ? 1u : 0u);
    }
}

TEST_F(AppFrame, PicturesComeOnlyFromTheWebOnceForEachDeviceAndNeverLate) {
    StartInLobby();
    ServePicture("old.png", 3);
    ServePicture("new.png", 4);
    network.Reply("junk.png", "no picture");
    network.HoldReplies("old.png");
    const auto view = Node::Create("View").Add<RawImage>();
    AsyncImageManager::Instance().SetImage(view, "https://pictures.example/old.png");
    AsyncImageManager::Instance().SetImage(view, "https://pictures.example/new.png");
    Frames(2);
    // The older picture arrives last, when the view has already asked for the newer one.
    network.Release("old.png");
    Frames(2);
    EXPECT_EQ(view->GetTexture()->Width(), 4);

    const std::string file = DataDir() + "/private.png";
    WriteFile(file, view->GetTexture()->EncodePng());
    Restart();
    Frames();
    std::vector<int> widths;
    const auto note = [&](const TexturePtr& texture) { widths.push_back(texture->Width()); };
    for (const std::string& url : {"file://" + file, std::string("https://pictures.example/junk.png"),
                                   std::string("https://pictures.example/old.png")})
        AsyncImageManager::Instance().GetTexture2D(url, note);
    AsyncImageManager::Instance().GetPickedTexture("file://" + file, note);
    Frames(2);
    // The local file through `GetTexture2D` and the junk never call back. 3 is the old picture,
    // kept on the device across the restart; 4 is the private file, which `GetPickedTexture` may
    // open.
    EXPECT_THAT(widths, ElementsAre(3, 4));
    EXPECT_EQ(network.Count("old.png"), 1);
}

TEST_F(AppFrame, ACapturedAvatarIsASquareFilledByThePicture) {
    StartInLobby();
    Shot(); // from here on there is a renderer
    Bitmap red = Bitmap::Black(8, 8);
    for (std::size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i] = 255;
    TexturePtr avatar;
    CaptureManager::Instance().StartCapture(Texture::FromBitmap(red), [&](const TexturePtr& made) { avatar = made; });
    Until([&] { return avatar != nullptr; }, 1);

    EXPECT_EQ(avatar->Size(), Vec2(256));
    const auto pixels = avatar->Pixels().value().pixels;
    // The first and last pixel are opposite corners; red in both means that the small picture
    // reaches the edges.
    for (const auto corner : {pixels.begin(), pixels.end() - 4})
        EXPECT_THAT(std::vector(corner, corner + 4), ElementsAre(255, 0, 0, 255));
    EXPECT_FALSE(Visible("CaptureCanvas"));
}

TEST_F(AppFrame, TheSoundSwitchesAreKeptOnTheDevice) {
    StartInLobby();
    EXPECT_EQ(audio.Count("bgm_hall"), 1);
    SoundManager::GetInstance().SetMusic(false, false);
    SoundManager::GetInstance().SetSound(false, true);
    Quit();

    StartInLobby();
    SoundManager::GetInstance().PlayBingo();
    // The one is the hall music of the first start; with both switches kept off, the second adds
    // nothing.
    EXPECT_EQ(audio.Count("bingo") + audio.Count("bgm_hall"), 1);
    SoundManager::GetInstance().SetMusic(true, false);
    EXPECT_EQ(audio.Count("bgm_hall"), 2);
}

} // namespace

/*
 * Drives the profile editor by taps and typed names and compares what it shows with the upload and
 * modify requests that reach the server. A picked picture comes in through the bridge, either as
 * the path of a file or as Base64 text, and is looked at a few frames later. Applying a new
 * picture sends the upload first and then the modify request, so most checks count those two.
 */
#include "engine/outside/ImageCodec.h"
#include "engine/ui/RawImage.h"
#include "lobby/account/AccountFixture.h"

#include <fstream>

using namespace engine;

namespace {

class ProfileEditorTest : public AccountFixture {
protected:
    void OpenEditor() {
        StartInLobby();
        OpenAccountPage();
        Press("EditBtn");
    }

    void PickFile(const std::string& bytes) {
        const std::string path = DataDir() + "/picked.png";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is sent.
        std::ofstream(path, std::ios::binary) << bytes;
        bridge.Send("PhonePhoto", path);
        Frames(2);
    }

    void PickRedPicture() {
        Bitmap picture = Bitmap::Black(600, 400);
        // Pixels take four bytes each with red first, so steps of four touch only the red channel.
        // The 600 by 400 shape is deliberately not square.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
        PickFile(ImageCodec::Get().EncodePng(picture));
    }

    void Apply() {
        Press("ProfileEditor/Apply");
        UntilGone("Tip/Loading", 5);
    }

    TexturePtr Shown(const std::string& parent) { return Find(parent + "/Photo").Get<RawImage>()->GetTexture(); }
};

TEST_F(ProfileEditorTest, ANewPlayersChoiceSurvivesTheSignInDialogAndTheEndOfTheBootScene) {
    Start();
    Press("ProfileEditor/SignInBtn");
    Press("AccountSign/CloseBtn");
    Wait(0.5);
    Fill("NameInput", "Ada");
    const std::string picture = Shown("ProfileEditor")->EncodePng();
    // With the upload's reply held, the boot scene ends while the request is still open. The
    // modify request must then be sent from the next scene.
    network.HoldReplies("upload");
    Tap("ProfileEditor/Next");
    Until("UICanvas");
    network.Release();
    Wait(0.5);

    ASSERT_EQ(network.Count("upload"), 1);
    const auto form = network.Requests("upload").front().form;
    EXPECT_TRUE(std::ranges::find(form, "file", &HttpRequest::Part::name)->data == picture);
    EXPECT_EQ(LastSent("modify")["name"], "Ada");
    EXPECT_NE(LastSent("modify")["avatar"], "");
}

TEST_F(ProfileEditorTest, APickedPictureBecomesTheSquareAvatarAndOutlastsARestart) {
    OpenEditor();
    Shot(); // a capture needs the renderer
    // Without this entry the same tap ends in the "No file chooser is installed" tip, as the next
    // test shows.
    bridge.methods = {"StartPhoto"};
    Tap("PhotoBtn");
    EXPECT_THAT(bridge.calls, testing::ElementsAre("StartPhoto"));
    PickRedPicture();
    Fill("NameInput", "Ada");
    Apply();
    EXPECT_FALSE(Visible("ProfileEditor"));
    EXPECT_EQ(network.Count("modify"), 1);
    EXPECT_EQ(TextOf("Account/Top/Name"), "Ada");

    Quit();
    StartInLobby();
    OpenAccountPage();
    const Bitmap avatar = Shown("Account/Top")->Pixels().value();
    EXPECT_EQ(std::pair(avatar.width, avatar.height), std::pair(256, 256));
    // The first and the last pixel, at bytes 0 and 262140, are opposite corners. Bars from fitting
    // the wide picture into the square would show in them.
    for (const std::size_t pixel : {0, 256 * 256 - 1})
        EXPECT_THAT(std::span(avatar.pixels).subspan(4 * pixel, 4), testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(ProfileEditorTest, OnlyARealPictureCountsAsAChange) {
    OpenEditor();
    Tap("PhotoBtn");
    EXPECT_EQ(TextOf("MsgTipUI"), "No file chooser is installed");
    // Textures are compared by pointer further down, so even an identical reloaded picture would
    // count as a change.
    const TexturePtr before = Shown("ProfileEditor");
    PickFile("no picture");
    for (const char* text : {"Cancel", "cancel", "bm8gcGljdHVyZQ==", "!?", ""})
        bridge.Send("PickImageCallBack_Base64", text);
    Wait(2.5);
    EXPECT_EQ(Shown("ProfileEditor"), before);
    Apply();
    EXPECT_FALSE(Visible("ProfileEditor"));
    EXPECT_EQ(network.Count("upload") + network.Count("modify"), 0);

    Press("EditBtn");
    bridge.Send("PickImageCallBack_Base64",
                "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
    Frames(2);
    EXPECT_EQ(Shown("ProfileEditor")->Width(), 1);
}

// The upload fails in three ways: no answer, an answer that isn't JSON, and a refusal. Each must
// leave the button usable and send no modify request.
TEST_F(ProfileEditorTest, ApplyWorksAgainAfterAFailedUploadButNotDuringAnUpdate) {
    OpenEditor();
    PickRedPicture();
    network.LoseRequests("upload");
    Apply();
    Press("CmnTipUI/OKBtn");
    network.Release();
    network.Reply("upload", "<html>", 1);
    Apply();
    network.Reject("upload", 400, "No", 1);
    Apply();
    EXPECT_EQ(network.Count("modify"), 0);

    network.HoldReplies("modify");
    Apply();
    // The first modify request is still unanswered here, so this second press only brings up the
    // tip and the count stays at one.
    Apply();
    EXPECT_EQ(TextOf("MsgTipUI"), "Frequent operation, please wait");
    EXPECT_EQ(network.Count("modify"), 1);
    // The name was never edited and goes out empty. The server keeps the stored name in that case.
    EXPECT_EQ(LastSent("modify")["name"], "");
    network.Release();
    UntilGone("ProfileEditor", 1);
}

} // namespace

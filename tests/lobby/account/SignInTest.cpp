/*
 * Checks registering, signing in and switching accounts against a server that outlives the
 * simulated devices. Several tests first create Ada's account on one device and then start on a
 * second folder, where a guest or new player signs in to it. Her wallet and best score differ from
 * a new player's, which shows whose data is loaded. The rest cover the dialogs' own checks and
 * messages.
 */
#include "app/GameZone.h"
#include "lobby/account/AccountFixture.h"
#include "lobby/daily/ChallengeManager.h"
#include "lobby/settings/GameSettingsUICtrl.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "server/TalvyGameLogin.h"
#include "server/records/Json.h"

#include <filesystem>
#include <fstream>

using namespace game;
using testing::HasSubstr;

namespace {

class SignInTest : public AccountFixture {
protected:
    static constexpr int kAdasBest = 4321;

    /// Registers an account whose wallet and save differ from a new one's, and moves on to another device.
    void RegisterAdaElsewhere() {
        save.bestScoreAll = kAdasBest;
        StartInLobby();
        // The 20 cents make Ada's total $15.2 against a new account's $15, and appear as the $0.2
        // entry in her balance list.
        TalvyGameLogin::Instance().RewardReportData("dailySign", "", 0, 20, 0, 0, {}, false);
        Register();
        // The id is read before quitting, while the session that owns it is still running.
        adasId = GameZone::Instance().TalvyUserId;
        Quit();
        // The next start uses this folder and so finds none of the first device's files.
        options.folder = "second";
    }

    void StartAsGuest() {
        const MSGCmnGameData guest{.noviceGuide = false};
        // The prepared reply serves one request only, so the load after a later sign-in gets the
        // server's own save.
        network.Reply("userGameData", nlohmann::json{{"code", 0}, {"data", ToJson(guest)}}.dump(), 1);
        StartInLobby();
        // Makes sure that the guest's wallet differs from Ada's before the switch; otherwise the
        // later check would prove nothing.
        ASSERT_EQ(TextOf("Top/Cash/Value"), "$15");
    }

    void OpenSignIn(const std::string& button = "SignIn") {
        Press("MenuBtn");
        Press("GameSettings/" + button);
    }

    void ExpectAdasGame() {
        // The overlay must be gone and the pop-ups closed first, since the account page is opened
        // by a tap further down.
        UntilGone("UpdatingUI", 5);
        ClosePopups();
        EXPECT_EQ(TextOf("Top/Cash/Value"), "$15.2");
        EXPECT_EQ(DataManager::Instance().BestScoreAll(), kAdasBest);
        OpenAccountPage();
        EXPECT_EQ(TextOf("Top/ID"), "ID:" + std::to_string(adasId));
        EXPECT_EQ(TextOf("Balance/Item/Cash"), "$0.2");
    }

    int adasId = 0;
};

TEST_F(SignInTest, ANewDeviceFindsTheWalletAndSaveAndNoFileHoldsThePassword) {
    RegisterAdaElsewhere();
    Start();
    Press("ProfileEditor/SignInBtn");
    SignIn(kEmail, "not-the-one");
    EXPECT_THAT(TextOf("CmnTipUI/Msg"), HasSubstr("password is wrong"));
    Press("CmnTipUI/OKBtn");
    SignIn();
    Until("Hall");
    ExpectAdasGame();
    EXPECT_EQ(network.Count("modify"), 0) << "the new player's random profile replaced Ada's";

    Quit();
    int files = 0;
    // The parent of the data directory holds both devices' folders and the server's files, so one
    // walk covers them all. It runs after quitting, when the game has finished writing.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(DataDir()).parent_path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}).find(kPassword), std::string::npos)
            << entry.path();
        ++files;
    }
    // Without a minimum count, a walk that found no files would pass.
    EXPECT_GE(files, 3) << "two devices and the server";
    EXPECT_EQ(Logged().find(kPassword), std::string::npos);
}

TEST_F(SignInTest, ASwitchWaitsForEveryLoadAndThenShowsTheOtherAccount) {
    RegisterAdaElsewhere();
    StartAsGuest();
    OpenSignIn();
    // Only this one load is held back, so the overlay may not close merely because the others are
    // done.
    network.HoldReplies("cashList");
    SignIn();
    EXPECT_TRUE(Visible("UpdatingUI"));
    Until("CmnTipUI"); // a long wait doesn't go unexplained
    Press("CmnTipUI/OKBtn");
    network.Release();
    ExpectAdasGame();
    // A reminder left over from the long wait would pop up during this time.
    Wait(25);
    EXPECT_FALSE(Visible("CmnTipUI"));
}

TEST_F(SignInTest, ASwitchLeavesNoChallengeRewardOfTheOldAccountOnOffer) {
    RegisterAdaElsewhere();
    StartAsGuest();
    // The guest gets a finished challenge whose reward hasn't been collected. After the switch,
    // that offer would belong to the wrong account.
    DataManager::Instance().SetChallengeData(R"({"getReward":false,"dataList":[1,600,5]})");
    ChallengeManager::Instance().Init(false);
    Press("Content/Challenge/Btn");
    ASSERT_TRUE(Visible("Challenge/GetReward"));
    // The menu lies under the pop-up's dim, so the settings are opened directly.
    GameSettingsUICtrl::Instance().Show();
    Press("GameSettings/SignIn");
    SignIn();
    UntilGone("UpdatingUI", 5);
    EXPECT_FALSE(Visible("Challenge/GetReward"));
}

TEST_F(SignInTest, ASwitchWhoseLoadsFailTriesAgainAndUploadsNothingMeanwhile) {
    RegisterAdaElsewhere();
    StartAsGuest();
    OpenSignIn();
    // Clears the requests of the guest's start, so that the upload count below covers only the
    // switch.
    network.ForgetRequests();
    network.Reject("userGameData", 500, "Busy", 2);
    network.Reject("cashList", 500, "Busy too", 1); // its message replaces the first
    SignIn();
    // Saving is forced while the loads have failed. An upload now could put the guest's progress
    // over Ada's save, so none may be counted until the loads succeed.
    DataManager::Instance().SaveData();
    Press("CmnTipUI/OKBtn");
    EXPECT_THAT(TextOf("CmnTipUI/Msg"), HasSubstr("try again"));
    EXPECT_EQ(network.Count("userDataReport"), 0);
    Press("CmnTipUI/OKBtn");
    UntilGone("UpdatingUI", 5);
    EXPECT_EQ(DataManager::Instance().BestScoreAll(), kAdasBest);
}

TEST_F(SignInTest, ALostRegistrationThatEndsInAnotherAccountLoadsThatAccount) {
    RegisterAdaElsewhere();
    StartAsGuest();
    // No register request gets through, yet the default email and password are those of Ada's
    // existing account, so the attempt can still end there. Her data must then be loaded as after
    // a sign-in.
    network.LoseRequests("register");
    Register();
    ExpectAdasGame();
}

TEST_F(SignInTest, SigningInToTheSameAccountReloadsNothing) {
    StartInLobby();
    Register();
    network.ForgetRequests();
    OpenSignIn("SwitchAccount");
    SignIn();
    EXPECT_THAT(Texts("BigMsgTipUI"), testing::Contains("This account is already logged in"));
    EXPECT_EQ(network.Count("login"), 0);
    Touch({600, 1000});

    // The other spelling passes the dialog's check for the current account and reaches the server,
    // which ignores case and returns the same account. One login is therefore counted, but no
    // reload of the base data.
    SignIn("ADA@example.com");
    EXPECT_FALSE(Visible("AccountSign"));
    EXPECT_EQ(network.Count("login"), 1);
    EXPECT_EQ(network.Count("baseData"), 0);
}

TEST_F(SignInTest, TheButtonAndTheMarksFollowTheFields) {
    StartInLobby();
    OpenAccountPage();
    Press("NotAccount/RegisterBtn");
    // Passwords of 6 to 16 units are usable, counted in UTF-16. Three "é" make 3 units and are too
    // short, though they take 6 bytes in UTF-8; three emoji make 6 units and pass. An empty
    // password shows no error mark but still keeps the button disabled.
    const struct {
        std::string email, password;
        bool emailError, passwordError, usable;
    } cases[] = {
        {kEmail, "12345", false, true, false},
        {kEmail, "123456", false, false, true},
        {kEmail, std::string(17, 'x'), false, true, false},
        {kEmail, std::string(16, 'x'), false, false, true},
        {kEmail, "", false, false, false},
        {kEmail, "ééé", false, true, false},
        {kEmail, "😀😀😀", false, false, true},
        {"ada@", "123456", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email + " " + c.password);
        Enter("AccountRegister", c.email, c.password);
        EXPECT_EQ(Visible("EamilError"), c.emailError);
        EXPECT_EQ(Visible("PasswordError"), c.passwordError);
        EXPECT_EQ(Visible("EmailRight") && Visible("PasswardRight"), c.usable);
        EXPECT_EQ(CanTap("AccountRegister/RegisterBtn"), c.usable);
    }
    // The last case left "123456" in the field, so any other text here means that it is masked
    // until the eye button is tapped.
    EXPECT_NE(TextOf("PasswordInput/Text"), "123456");
    Tap("PasswordState");
    EXPECT_EQ(TextOf("PasswordInput/Text"), "123456");

    Press("AccountRegister/CloseBtn");
    Press("NotAccount/RegisterBtn");
    // Reopening must clear the marks and the password's visibility, which the steps above had
    // switched on.
    EXPECT_FALSE(Visible("EamilError") || Visible("PasswardRight") || Visible("ShowIcon"));
}

TEST_F(SignInTest, TheForgottenPasswordDialogClosesOnlyOnSuccess) {
    StartInLobby();
    OpenSignIn();
    Press("ForgotPassword");
    Fill("AccountForgot/EmailInput", kEmail);
    network.Reject("forgotPwd", 400, "No such address", 1);
    Press("Submit");
    Press("CmnTipUI/OKBtn");
    // The success is a prepared reply, because the local server sends no mail and answers this
    // request with an error.
    network.Reply("forgotPwd", R"({"code":0})");
    Press("Submit");
    EXPECT_EQ(TextOf("MsgTipUI"), "The email has been sent!");
    EXPECT_FALSE(Visible("AccountForgot"));
    EXPECT_TRUE(Visible("AccountSign"));
}

} // namespace

/*
 * Brings a player to the main scene or the lobby and plays rounds there, with the numbers and
 * opponents that the test chooses. The first start feeds `save` to the game as a single canned
 * reply; later starts take what the server holds. StartRound has to begin in the lobby, and the
 * daubing helpers need a round that runs.
 */
#include "support/PlayerTest.h"

#include "driver/RoundPlayer.h"
#include "lobby/daily/DailySignUICtrl.h"
#include "lobby/daily/WelcomeBackUICtrl.h"
#include "lobby/store/GameAutoPopModule.h"
#include "localserver/LocalServer.h"
#include "player/DataManager.h"
#include "server/records/Json.h"

#include <nlohmann/json.hpp>

using driver::RoundPlayer;

namespace {

bool Has(const PlayerTest::Numbers& numbers, int number) {
    return std::ranges::count(numbers, number) > 0;
}

} // namespace

PlayerTest::Numbers PlayerTest::PlainCard() {
    // The thirteenth entry, -1, is the centre cell, which has no number.
    return {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 31, 32, -1, 34, 35, 46, 47, 48, 49, 50, 61, 62, 63, 64, 65};
}

void PlayerTest::StartInMainScene(Where where) {
    const bool first = !std::exchange(saveGiven_, true);
    if (first)
        network.Reply("userGameData", nlohmann::json{{"code", 0}, {"data", game::ToJson(save)}, {"message", ""}}.dump(),
                      1);
    Start(where);
    // Either may come first: the profile editor stands before the main scene and has to be passed
    // if it shows.
    Until([&] { return Visible("UICanvas") || Visible("ProfileEditor"); }, 30, where);
    if (Visible("ProfileEditor")) TapWhenReady("ProfileEditor/Next", 30, where);
    Until("UICanvas", 30, where);
    // The server never saw the canned reply, so the game is made to save once by itself before any
    // restart.
    if (first) game::DataManager::Instance().SaveData();
    Frames(3, where);
}

void PlayerTest::StartInLobby(Where where) {
    StartInMainScene(where);
    ClosePopups(where);
}

void PlayerTest::ClosePopups(Where where) {
    // Pop-ups follow one another, so each pass closes the one on show until the queue has ended.
    while (game::GameAutoPopModule::Instance().loginItem.IsPoping()) {
        // These two have no way out but their reward.
        if (Visible("DailySign", where))
            game::DailySignUICtrl::Instance().Close();
        else if (Visible("WelcomeBack", where))
            game::WelcomeBackUICtrl::Instance().ClickClose();
        else
            TapWhenReady("Hall/Pop/CloseBtn", 30, where);
    }
    Wait(0.5, where);
}

void PlayerTest::FollowTutorial(Where where) {
    for (const char* target :
         {"MatchGuide/Btn", "FirstContrast/Btn", "SecondContrast/Btn", "GoldenBallBtn/GrayBg", "GoldenBall/Parent/Bg",
          "GoldenBallContrast/Btn", "WildBallBtn/GrayBg", "WildBallContrast/Btn"})
        TapWhenReady(std::string("NoviceGuide/") + target, 30, where);
    Until("NoviceGuide/Completed", 30, where);
}

void PlayerTest::StartRound(Numbers calls, Numbers card, Where where) {
    constexpr std::size_t kCallsInARound = 20;
    // Fills up from 75 downwards, leaving out what is on the card or already called. With the
    // plain card and the calls 1 and 2, it adds 75 to 66 and then 60 to 53, which makes 20. The
    // list is thus never empty when its front is read below.
    for (int number = 75; calls.size() < kCallsInARound; --number)
        if (!Has(card, number) && !Has(calls, number)) calls.push_back(number);
    // Has to precede the tap, which asks for the match.
    Server().DealNext({.card = card, .calls = calls, .opponents = opponents});

    TapWhenReady("GameItem/DiamondPlay", 30, where);
    AwaitPlay(where);
    AwaitCall(calls.front(), where);
}

void PlayerTest::AwaitPlay(Where where) {
    Drive([](driver::Driver& driver) { RoundPlayer(driver).AwaitPlay(); }, where);
}

void PlayerTest::AwaitCall(int number, Where where) {
    Until([&] { return Has(RoundPlayer::Called(), number); }, 130, where);
}

void PlayerTest::Daub(int number, Where where) {
    Drive([&](driver::Driver& driver) { RoundPlayer(driver).Daub(number); }, where);
}

void PlayerTest::DaubCalls(const Numbers& numbers, Where where) {
    for (const int number : numbers) {
        AwaitCall(number, where);
        Daub(number, where);
    }
}

PlayerTest::Numbers PlayerTest::Undaubed(Where where) {
    Numbers numbers;
    // Goes through Drive, though the driver isn't used, so that a failure is reported at the
    // caller's line.
    Drive([&](driver::Driver&) { numbers = RoundPlayer::Undaubed(); }, where);
    return numbers;
}

void PlayerTest::PlayWell(Where where) {
    Drive([](driver::Driver& driver) { RoundPlayer(driver).PlayWell(); }, where);
}

int PlayerTest::SettledScore(Where where) {
    Wait(1.5, where);
    std::string digits = TextOf("Game/Top/Score", where);
    // std::stoi stops at a comma and would read "1,250" as 1.
    std::erase(digits, ',');
    return std::stoi(digits);
}

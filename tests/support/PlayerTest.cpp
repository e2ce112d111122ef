#include "support/PlayerTest.h"

#include "engine/ui/Text.h"
#include "localserver/LocalServer.h"
#include "player/DataManager.h"
#include "round/GameManager.h"
#include "server/records/Json.h"

#include <nlohmann/json.hpp>

using engine::Node;
using game::GameManager;

namespace {

/// The number on a cell or a ball, in whichever of its texts is visible; 0 for none.
int NumberOn(const Node& node) {
    if (!node.IsVisible()) return 0;
    if (const auto text = node.Get<engine::Text>()) return std::atoi(text->GetText().c_str());
    for (const Node& child : node.Children())
        if (const int number = NumberOn(child)) return number;
    return 0;
}

bool Has(const PlayerTest::Numbers& numbers, int number) {
    return std::ranges::count(numbers, number) > 0;
}

bool Playing() {
    return GameManager::Instance().State() == GameManager::GameState::Gameing;
}

} // namespace

PlayerTest::Numbers PlayerTest::PlainCard() {
    return {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 31, 32, -1, 34, 35, 46, 47, 48, 49, 50, 61, 62, 63, 64, 65};
}

void PlayerTest::StartInMainScene(Where where) {
    const bool first = !std::exchange(saveGiven_, true);
    if (first)
        network.Reply("userGameData", nlohmann::json{{"code", 0}, {"data", game::ToJson(save)}, {"message", ""}}.dump(),
                      1);
    Start(where);
    Until("UICanvas", 30, where);
    if (first) game::DataManager::Instance().SaveData();
    Frames(3, where);
}

void PlayerTest::StartInLobby(Where where) {
    StartInMainScene(where);
    ClosePopups(where);
}

void PlayerTest::ClosePopups(Where where) {
    // PENDING(GameAutoPopModule): tap through the pop-up sequence until the lobby is quiet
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
    for (int number = 75; calls.size() < kCallsInARound; --number)
        if (!Has(card, number) && !Has(calls, number)) calls.push_back(number);
    Server().DealNext({.card = card, .calls = calls, .opponents = opponents});

    TapWhenReady("GameItem/DiamondPlay", 30, where);
    AwaitPlay(where);
    AwaitCall(calls.front(), where);
}

void PlayerTest::AwaitPlay(Where where) {
    Until([&] { return Playing() || Visible("SkinHowPlay"); }, 30, where);
    if (Playing()) return;
    TapWhenReady("SkinHowPlay/OKBtn", 30, where);
    Until(Playing, 30, where);
}

PlayerTest::Numbers PlayerTest::Called(Where where) {
    Numbers numbers;
    if (!Visible("Game/Contrast", where)) return numbers;
    const Node caller = Find("Game/Contrast", where);
    for (const Node& ball : caller.Require("Parent").Children()) numbers.push_back(NumberOn(ball));
    // The newest is still growing in.
    if (caller.Require("Show").IsActive() && !numbers.empty()) numbers.pop_back();
    return numbers;
}

void PlayerTest::AwaitCall(int number, Where where) {
    Until([&] { return Has(Called(where), number); }, 130, where);
}

Node PlayerTest::CellShowing(int number, Where where) {
    for (const Node& cell : Find("MapBg", where).Require("Parent").Children())
        if (NumberOn(cell) == number) return cell;
    return {};
}

void PlayerTest::Daub(int number, Where where) {
    const Node cell = CellShowing(number, where);
    if (!cell) ADD_FAILURE_AT(where.file_name(), int(where.line())) << "the card doesn't show " << number;
    Tap(cell.Find("Btn"), where);
}

void PlayerTest::DaubCalls(const Numbers& numbers, Where where) {
    for (const int number : numbers) {
        AwaitCall(number, where);
        Daub(number, where);
    }
}

PlayerTest::Numbers PlayerTest::Undaubed(Where where) {
    Numbers numbers;
    for (const Node& cell : Find("MapBg", where).Require("Parent").Children())
        if (const int number = NumberOn(cell)) numbers.push_back(number);
    return numbers;
}

void PlayerTest::PlayWell(Where where) {
    const auto tapIfReady = [&](std::string_view button) {
        const bool ready = CanTap(button, where);
        if (ready) Tap(button, where);
        return ready;
    };
    while (Playing()) {
        const Numbers left = Undaubed(where);
        const Numbers called = Called(where);
        if (const auto hit = std::ranges::find_first_of(left, called); hit != left.end()) {
            Daub(*hit, where);
        } else if (tapIfReady("FourSelectOne/GrayBg")) {
            if (!Playing()) return;
            const int chosen = NumberOn(Find("GoldenBall/Ball0", where));
            TapWhenReady("GoldenBall/Ball0/Bg", 5, where);
            Daub(chosen, where);
        } else if (tapIfReady("SelfSelectOne/GrayBg")) {
            if (Playing()) Daub(left.back(), where);
        } else if (!tapIfReady("ScoreMultiple/GrayBg")) {
            Frames(6, where);
        }
    }
}

int PlayerTest::SettledScore(Where where) {
    Wait(1.5, where);
    std::string digits = TextOf("Game/Top/Score", where);
    std::erase(digits, ',');
    return std::stoi(digits);
}

/*
 * Plays a round from what is on screen: numbers are read out of the visible texts in the scene
 * tree, and moves go back as taps through the Driver. No tally of the round is kept, so each step
 * reads the nodes afresh. AwaitPlay has to come before PlayWell, which returns at once while no
 * round is running.
 */
#include "driver/RoundPlayer.h"

#include "engine/ui/Text.h"
#include "round/GameManager.h"

namespace driver {

using engine::Node;

namespace {

/// The number on a cell or a ball, in whichever of its texts is visible; 0 for none.
int NumberOn(const Node& node) {
    if (!node.IsVisible()) return 0;
    if (const auto text = node.Get<engine::Text>()) return std::atoi(text->GetText().c_str());
    for (const Node& child : node.Children())
        if (const int number = NumberOn(child)) return number;
    return 0;
}

std::vector<Node> Cells() {
    return Driver::Require("MapBg").Require("Parent").Children();
}

} // namespace

bool RoundPlayer::Playing() {
    return game::GameManager::Instance().State() == game::GameManager::GameState::Gameing;
}

RoundPlayer::Numbers RoundPlayer::Called() {
    Numbers numbers;
    const Node caller = Driver::Find("Game/Contrast");
    if (!caller) return numbers;
    for (const Node& ball : caller.Require("Parent").Children()) numbers.push_back(NumberOn(ball));
    // The newest is still growing in.
    if (caller.Require("Show").IsActive() && !numbers.empty()) numbers.pop_back();
    return numbers;
}

RoundPlayer::Numbers RoundPlayer::Undaubed() {
    Numbers numbers;
    for (const Node& cell : Cells())
        if (const int number = NumberOn(cell)) numbers.push_back(number);
    return numbers;
}

void RoundPlayer::AwaitPlay() {
    const auto explaining = [] { return bool(Driver::Find("SkinHowPlay")); };
    // A timeout here isn't an error yet; the second wait below throws.
    driver_.WaitFor([&] { return Playing() || explaining(); }, Driver::kPatienceSeconds);
    if (explaining()) driver_.TapWhenReady("SkinHowPlay/OKBtn");
    if (!driver_.WaitFor(Playing, Driver::kPatienceSeconds)) throw Failure("the round doesn't start");
}

void RoundPlayer::Daub(int number) {
    // The number must not be 0, which is how cells without a visible number read.
    for (const Node& cell : Cells())
        if (NumberOn(cell) == number) return driver_.Tap(cell.Find("Btn"));
    throw Failure("the card doesn't show " + std::to_string(number));
}

bool RoundPlayer::DaubACall() {
    const Numbers left = Undaubed();
    // Goes by card order, not call order: with 5, 12, 40 left and 40, 12 called, it finds 12.
    // Unnumbered balls read as 0, which Undaubed leaves out, so they never match.
    const auto hit = std::ranges::find_first_of(left, Called());
    if (hit != left.end()) Daub(*hit);
    return hit != left.end();
}

void RoundPlayer::PlayWell() {
    while (Playing()) {
        if (DaubACall()) continue;
        if (TapIfReady("FourSelectOne/GrayBg")) {
            if (!Playing()) return;
            // Read before the tap, since Daub needs it afterwards.
            const int chosen = NumberOn(Driver::Require("GoldenBall/Ball0"));
            driver_.TapWhenReady("GoldenBall/Ball0/Bg", 5);
            Daub(chosen);
        } else if (TapIfReady("SelfSelectOne/GrayBg")) {
            if (Playing()) Daub(Undaubed().back());
        } else if (!TapIfReady("ScoreMultiple/GrayBg")) {
            // Nothing could be tapped, so game time has to pass (6/60 = 0.1 s), or the loop would
            // spin on an unchanged screen.
            driver_.Frames(6);
        }
    }
}

bool RoundPlayer::TapIfReady(std::string_view path) {
    const bool ready = Driver::CanTap(Driver::Find(path));
    if (ready) driver_.Tap(path);
    return ready;
}

} // namespace driver

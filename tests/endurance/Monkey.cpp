/*
 * Plays the game at random through the driver. Fiddle makes one move of any kind, while Reach taps
 * button after button until a wanted node can be tapped. Both draw from the same die, so a roll
 * added or left out shifts the choices that follow it.
 */
#include "endurance/Monkey.h"

#include "driver/RoundPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <algorithm>

using driver::Driver;
using driver::NodeReport;

namespace {

const std::string kTexts[] = {
    "",   " ",          "ann@example.com", "secret123",         "Ann",     "10",
    "-1", "2147483648", "%s{}\"'\\<b>",    "名前🙂e\u0301", "a@b@c..", std::string(400, 'W')};

std::vector<NodeReport> Buttons(const Driver& driver) {
    std::vector<NodeReport> nodes = driver.Tree({});
    std::erase_if(nodes, [](const NodeReport& node) { return !node.button; });
    return nodes;
}

// The words are looked for anywhere in the path, so a parent's name counts too: "CmnTipUI/OKBtn"
// leads on, "Hall/MenuBtn" does not.
bool LeadsOn(const NodeReport& button) {
    for (const char* word : {"Close", "OKBtn", "Back", "Collect", "Submit", "Next", "Pause", "EndNow", "Quit",
                             "Bottom/Game", "NoviceGuide"})
        if (button.path.find(word) != std::string::npos) return true;
    return false;
}

/// Chance alone would hardly ever make a bingo.
bool TryToDaub(Driver& driver) {
    try {
        return driver::RoundPlayer(driver).DaubACall();
    } catch (const driver::Failure&) {
        return false; // something covers the card
    }
}

} // namespace

void Monkey::Fiddle(Driver& driver) {
    if (engine::Input::Get().FocusedField() && !OneIn(4)) return driver.Type(kTexts[Roll(std::size(kTexts))]);
    // A daub that comes to nothing falls through to an ordinary move.
    if (driver::RoundPlayer::Playing() && OneIn(2) && TryToDaub(driver)) return;

    const engine::Vec2 point = Anywhere();
    // Three faces of twelve wait and six tap a button, so half of these moves are taps.
    switch (Roll(12)) {
    case 0: return driver.Touch(point);
    case 1: return driver.Drag(point, Anywhere());
    case 2: return driver.Wheel(point, float(Roll(7) - 3));
    case 3:
    case 4:
    case 5: return driver.Frames(1 + Roll(90));
    default: return TapOneOf(driver, Buttons(driver));
    }
}

bool Monkey::Reach(Driver& driver, std::string_view path, int moves) {
    constexpr double kPauseSeconds = 0.6;
    const auto there = [&] { return Driver::CanTap(Driver::Find(path)); };
    // It may only be passing, on a page that slides.
    const auto stays = [&] { return !driver.WaitFor(std::not_fn(there), kPauseSeconds); };
    while (!driver.WaitFor(there, kPauseSeconds) || !stays()) {
        // Checked between the look and the tap: 600 moves allow 600 taps and one last look, and 0
        // only looks.
        if (moves-- == 0) return false;
        std::vector<NodeReport> buttons = Buttons(driver);
        // If no button leads on, the list stays whole. One time in five it stays whole anyway,
        // which is a way out of going round in circles.
        if (std::ranges::any_of(buttons, LeadsOn) && !OneIn(5)) std::erase_if(buttons, std::not_fn(LeadsOn));
        TapOneOf(driver, buttons);
    }
    return true;
}

engine::Vec2 Monkey::Anywhere() {
    const engine::Vec2 screen = engine::Screen::Get().Size();
    // Braces are evaluated from left to right, so x takes its roll before y with any compiler.
    return {float(Roll(std::size_t(screen.x))), float(Roll(std::size_t(screen.y)))};
}

void Monkey::TapOneOf(Driver& driver, const std::vector<NodeReport>& buttons) {
    // Roll divides by the count, so an empty list must not get that far.
    if (buttons.empty()) return driver.Frames(10);
    const NodeReport& button = buttons[Roll(buttons.size())];
    driver.Touch(button.corner + button.size / 2.0f);
}

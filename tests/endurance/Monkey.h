#pragma once

#include "driver/Driver.h"

#include <random>

/// Somebody who doesn't know the game: sees only what can be tapped, and chooses by a seeded die. A test owns one
/// and hands it the driver, since a restart makes a new driver.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : die_(seed) {}

    /// One tap, drag, turn of the wheel, typed text or pause.
    void Fiddle(driver::Driver& driver);
    /// Taps on, with a liking for whatever closes or confirms, until the node can be tapped; false for a dead end.
    bool Reach(driver::Driver& driver, std::string_view path, int moves = 600);

    /// From 0 up to but not including `count`.
    int Roll(std::size_t count) { return int(die_() % count); }
    bool OneIn(std::size_t count) { return Roll(count) == 0; }

private:
    engine::Vec2 Anywhere();
    void TapOneOf(driver::Driver& driver, const std::vector<driver::NodeReport>& buttons);

    std::mt19937 die_;
};

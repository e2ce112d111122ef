#pragma once

#include "mechanics/shared/CardGrid.h"
#include "support/PlayerTest.h"

#include <array>

enum Skin { kBakery, kCity, kPub, kMeadow, kGrove, kRanch, kTomb, kCliff };

/// Scripted rounds in a themed skin, on the numbers of `PlainCard`.
class MechanicTest : public PlayerTest {
public:
    /// The card row by row: '.' is free, '$' hides an item, 'o' hides none, 'P' is a panda's and '-' is any number.
    using Picture = std::array<std::string_view, game::grid::kSide>;
    static constexpr Picture kAnyCard{"-----", "-----", "--.--", "-----", "-----"};

    void StartInSkin(Skin skin);
    /// Ends the round at once, if there is one, and starts another whose random cells fall as in the picture.
    void Deal(const Picture& picture, const Numbers& calls);
    /// Daubs up to four calls in a row, as soon as none of them is the newest; each then scores the same.
    void Mark(const Numbers& numbers);
    /// The bingos of all kinds that the score holds; this lets a second and a half pass.
    int Bingos();

    /// At a path from the card, visible or not.
    engine::Node OnCard(std::string_view path);
    /// The cell whose centre is nearest.
    game::Cell CellOf(const engine::Node& node);
    std::vector<game::Cell> CellsOfChildren(std::string_view path);
    std::string ClipOf(std::string_view path);

private:
    bool CardMatches(const Picture& picture);

    Numbers calls_;
    int daubs_ = 0;
};

/*
 * Plays scripted rounds in each skin and checks what its figures do, when they do it and how many
 * bingos come of it. Each test deals a picture, daubs with Mark and lets game time pass, then
 * reads positions, clips, sounds and score from the card. The waits are tuned to the animations,
 * so a changed duration can break a test whose rule still holds. Bingos itself takes a second and
 * a half, which counts towards the waits after it. Cells are written column first, so number 48 =
 * 15 * 3 + 2 + 1 is cell (3, 2).
 */
#include "engine/ui/Image.h"
#include "mechanics/MechanicTest.h"
#include "mechanics/jigsaw/JigsawPuzzleMapConfig.h"

#include <set>

namespace game {
namespace {

using engine::Image;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using MiddleCash = MechanicTest;

TEST_F(MiddleCash, TheWalkerFetchesEachTokenOnceAPathLeadsThere) {
    StartInSkin(kCity);
    // The tokens lie at (2, 0), (3, 2) and (0, 4). 31 and 5 uncover the first and the last, but no
    // path from the centre leads to either until 32 opens (2, 1).
    Deal({"--$--", "--o--", "--.$-", "-----", "$----"}, {5, 31, 32, 48});
    const Node walker = OnCard("More/MiddleCash/Animation");
    EXPECT_EQ(TextOf("MiddleCash/Value"), "0/5");

    Mark({5, 31});
    Wait(3);
    EXPECT_THAT(CellsOfChildren("More/MiddleCash/CashParent"), ElementsAre(Cell(0, 4), Cell(2, 0)));
    EXPECT_EQ(CellOf(walker), Cell(2, 2));

    Mark({32, 48}); // the second is nearer, but he has set out
    EXPECT_TRUE(Visible("MiddleCash/Animation/Up"));
    Wait(2.2);
    EXPECT_EQ(CellOf(walker), Cell(2, 0));
    EXPECT_EQ(ClipOf("More/MiddleCash/Animation/Down"), "hh");
    EXPECT_EQ(TextOf("MiddleCash/Value"), "0/5") << "the token is still in flight";
    EXPECT_EQ(audio.Count("ding"), 1) << "it rings as it is picked up";
    Wait(1.5);
    EXPECT_EQ(TextOf("MiddleCash/Value"), "1/5");

    // The second token is fetched from (3, 2), while the one at (0, 4) stays, as its neighbours
    // are still closed.
    Wait(6);
    EXPECT_EQ(CellOf(walker), Cell(3, 2));
    EXPECT_EQ(TextOf("MiddleCash/Value"), "2/5");
    EXPECT_THAT(CellsOfChildren("More/MiddleCash/CashParent"), ElementsAre(Cell(0, 4)));
    EXPECT_EQ(Bingos(), 2);
}

class Beer : public MechanicTest {
public:
    /// How full the cell is.
    float Level(Cell cell) {
        const Node beer = OnCard("Beer/BeerFull/Map").Child(grid::IndexOf(cell));
        // A hidden cell counts as empty, whatever amount its image still holds.
        return beer.IsActive() ? beer.Get<Image>()->FillAmount() : 0;
    }
};

TEST_F(Beer, RunsDownAndSidewaysAWaveAtATimeButNeverUp) {
    StartInSkin(kPub);
    // 47 can only be reached from below, and 5 not at all.
    Deal({"-.---", "-----", "--.--", "-----", "-----"}, {18, 48, 47, 5, 49, 50, 17});
    Mark({18, 48, 47, 5});
    Mark({49, 50});
    EXPECT_EQ(Level({1, 0}), 1) << "a free cell at the top needs no daub";
    EXPECT_EQ(Level({2, 2}), 0);
    EXPECT_TRUE(Visible("Cup/3/Empty"));

    // 17 is (1, 1), the missing link between the free cell at the top and the daubed ones.
    Mark({17});
    Wait(0.4);
    for (const Cell cell : CellPath{{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 3}, {3, 4}}) {
        // Each cell takes 0.8 seconds to fill. The first look comes after 0.4 and the others 0.8
        // apart, so each finds its cell about half full.
        EXPECT_NEAR(Level(cell), 0.5f, 0.15f) << cell.x << ", " << cell.y;
        EXPECT_EQ(Visible("Cup/3/Full"), cell.y == 4) << "the cup fills along with its cell";
        EXPECT_EQ(audio.Count("cup_full"), cell.y == 4 ? 1 : 0);
        Wait(0.8);
    }
    Wait(1);
    // (3, 1) is daubed but lies above (3, 2), where the beer came in.
    EXPECT_EQ(Level({3, 1}), 0);
    // Cell (0, 4) is daubed, so its cup stands there, but no beer gets to it. The bottom cell of
    // column 1 isn't daubed, so there is no cup.
    EXPECT_TRUE(Visible("Cup/0/Empty"));
    EXPECT_FALSE(Visible("Cup/1"));
    EXPECT_EQ(Bingos(), 1);
}

TEST_F(Beer, AWaveSoundsOnceHoweverManyCellsItFills) {
    StartInSkin(kPub);
    Deal(kAnyCard, {17, 47, 32, 31});
    Mark({17, 47, 32, 31}); // the top cell, then the one below it, then three at once
    Wait(3);
    for (const Cell cell : CellPath{{1, 1}, {3, 1}, {2, 2}}) EXPECT_EQ(Level(cell), 1);
    // Five cells fill in three waves: (2, 0), then (2, 1), then the three around and below it.
    EXPECT_EQ(audio.Count("water_flow"), 3);
}

TEST(JigsawLayouts, EachCoversAllCellsButOneExactlyOnce) {
    EXPECT_EQ(std::size(JigsawPuzzleMapConfig::StartPossConfigs), 20u);
    for (const auto& layout : JigsawPuzzleMapConfig::StartPossConfigs) {
        std::set<int> covered;
        const auto cover = [&](Cell origin, const CellPath& shape) {
            for (const Cell part : shape)
                if (grid::Contains(origin + part)) covered.insert(grid::IndexOf(origin + part));
        };
        for (const Cell origin : layout.bodies) cover(origin, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        for (const Cell origin : layout.horHats) cover(origin, {{0, 0}, {1, 0}});
        for (const Cell origin : layout.verHats) cover(origin, {{0, 0}, {0, 1}});
        // Four bodies of 4 cells and four hats of 2 make 24 parts in all. As the set drops repeats
        // and parts off the card are skipped, 24 different cells leave room for neither.
        EXPECT_EQ(covered.size(), 24u);
    }
}

class Jigsaw : public MechanicTest {
public:
    /// Bodies are 0 to 3, lying hats 4 and 5, upright hats 6 and 7.
    std::vector<int> Revealed() {
        // The pieces are listed by index, not in the order in which they were revealed.
        std::vector<int> pieces;
        for (const Node& piece : OnCard("Jigsaw/Jigsaw/Map").Children())
            if (piece.Require("Show").IsActive()) pieces.push_back(piece.SiblingIndex());
        return pieces;
    }
};

TEST_F(Jigsaw, BodiesAndHatsPairUpInOrderOfCompletion) {
    StartInSkin(kMeadow);
    Deal(kAnyCard, {46, 47, 61, 62, 19, 20, 34, 35, 18, 3, 1, 2});
    // These four cells are the body at the top right, piece 1, and the next four are piece 2.
    Mark({46, 47, 61, 62});
    Mark({19, 20, 34, 35});
    EXPECT_THAT(Revealed(), IsEmpty());

    Mark({18}); // the free centre is this hat's other half
    // Two bodies were waiting, and the first to be completed gets the first hat.
    EXPECT_THAT(Revealed(), ElementsAre(1, 4));
    Mark({3}); // belongs to no piece
    Mark({1, 2});
    EXPECT_THAT(Revealed(), ElementsAre(1, 2, 4, 6));
    EXPECT_EQ(audio.Count("cheer"), 2);
    EXPECT_EQ(Bingos(), 2);
}

TEST_F(Jigsaw, LayoutsComeInTurn) {
    StartInSkin(kMeadow);
    const auto deal = [&] {
        Deal(kAnyCard, {});
        std::vector<Vec2> places;
        for (const Node& piece : OnCard("Jigsaw/Jigsaw/Map").Children()) places.push_back(piece.Position());
        return places;
    };
    const std::vector<Vec2> first = deal();
    // These are the pieces' centres: a body on columns 1 and 2 and rows 0 and 1 lies at 1.5 * 243
    // across and 0.5 * 211 down.
    EXPECT_THAT(first, ElementsAre(Vec2(364, -105), Vec2(850, -105), Vec2(364, -738), Vec2(850, -738), Vec2(364, -422),
                                   Vec2(850, -422), Vec2(0, -105), Vec2(0, -738)));
    for (int round = 2; round <= 20; ++round) EXPECT_NE(deal(), first);
    // The twenty-first deal starts again with the first of the twenty layouts.
    EXPECT_EQ(deal(), first);
}

using Pandas = MechanicTest;

TEST_F(Pandas, EachCubThatJoinsIsABingoAndRidesAlong) {
    StartInSkin(kGrove);
    Deal({"---P-", "-----", "--.--", "P--P-", "-----"}, {47, 48, 18, 3});
    const Node big = OnCard("Panda/Panda/Big");
    Mark({47, 48});
    Wait(2.5);
    EXPECT_EQ(CellOf(big), Cell(3, 2));
    EXPECT_EQ(big.Require("1/Root").Position(), Vec2(57, -33)) << "the first to join, whichever it is";
    EXPECT_EQ(Bingos(), 1);

    // Together with the free centre, 18 and 3 open the row from (3, 2) to (0, 2), which is next to
    // the cub at (0, 3).
    Mark({18, 3});
    EXPECT_TRUE(Visible("Big/1/Root/Left"));
    Wait(3.5);
    EXPECT_EQ(CellOf(big), Cell(0, 2));
    EXPECT_EQ(big.Require("0/Root").Position(), Vec2(-12, -33));
    EXPECT_EQ(Bingos(), 2);
}

TEST_F(Pandas, CubsThatJoinTogetherAreOneBingoAndEndTheWalking) {
    StartInSkin(kGrove);
    Deal({"--P--", "-----", "--.--", "-P-P-", "-----"}, {32, 17, 34, 48});
    const Node big = OnCard("Panda/Panda/Big");
    Mark({32, 17, 34});
    Wait(2.2);
    EXPECT_EQ(CellOf(big), Cell(2, 2)) << "of the daubs that came while she walked, only the last counts";
    Wait(1);
    EXPECT_EQ(Bingos(), 1);

    // This opens (3, 2), right above where a cub was, yet she stays where she is.
    Mark({48});
    Wait(3);
    EXPECT_EQ(CellOf(big), Cell(2, 3));
    EXPECT_TRUE(Visible("Big/Root/Idle"));
}

using RanchMilk = MechanicTest;

TEST_F(RanchMilk, AStackFallsAsOneAndTheRisingPoolTakesWhatItReaches) {
    StartInSkin(kRanch);
    Deal({"-----", "-----", "$-.-$", "$----", "o----"}, {3, 4, 63, 5});
    const Node pool = OnCard("MilkFloor/MilkFloor");
    // Both items in column 0 stay up for now, because (0, 4) below them isn't daubed.
    Mark({3, 4, 63});
    Wait(1);
    EXPECT_THAT(CellsOfChildren("Milk/MapMilk/MilkParent"), ElementsAre(Cell(0, 2), Cell(0, 3), Cell(4, 2)));
    EXPECT_EQ(pool.Size(), Vec2(1208, 124));

    Mark({5});
    Wait(0.4);
    EXPECT_THAT(CellsOfChildren("Milk/MapMilk/MilkParent"), ElementsAre(Cell(0, 3), Cell(0, 4), Cell(4, 2)));
    // After the first rise the pool grows by 211, the height of a row, for each further one. The
    // last rise reaches row 2 and takes the item at (4, 2), which hasn't fallen.
    Until([&] { return pool.Size().y == 250; }, 0.5);
    Until([&] { return pool.Size().y == 461; }, 0.5);
    Until([&] { return pool.Size().y == 672; }, 0.5);
    EXPECT_THAT(CellsOfChildren("Milk/MapMilk/MilkParent"), IsEmpty());
    EXPECT_EQ(Bingos(), 3);
}

class Pharaoh : public MechanicTest {
public:
    struct Treasure {
        int x, y, level;
        bool operator==(const Treasure&) const = default;
    };

    // A treasure's level is read from its size, by comparison with the sample sprites, whose names
    // are the levels. Samples of equal size would list a treasure twice. Nodes without a trail are
    // not treasures.
    std::vector<Treasure> Treasures() {
        std::vector<Treasure> treasures;
        for (const Node& node : OnCard("Pharaoh/Pharaoh/Parent").Children())
            for (const Node& level : OnCard("Pharaoh/Pharaoh/Sprites").Children())
                if (node.Find("Trail") && node.Size() == level.Size())
                    treasures.push_back({int(CellOf(node).x), int(CellOf(node).y), std::stoi(level.Name())});
        return treasures;
    }
};

TEST_F(Pharaoh, NearestTreasuresOfALevelMergeAndTheTopLevelScoresTwoBingos) {
    StartInSkin(kTomb);
    Deal({"$$$$-", "-----", "--.--", "-----", "-----"}, {1, 31, 16, 46});
    Mark({1, 31, 16}); // both are one step from the last; the later pair wins
    Wait(4);
    // The treasure from (2, 0) has merged into the one at (1, 0), the cell daubed last, while (0,
    // 0) keeps its level.
    EXPECT_THAT(Treasures(), UnorderedElementsAre(Treasure{0, 0, 1}, Treasure{1, 0, 2}));
    EXPECT_EQ(Bingos(), 0);

    // The new treasure at (3, 0) is of level 1, so it draws the one from (0, 0), past the level 2
    // on the way. That makes two of level 2, which merge in turn.
    Mark({46});
    Wait(3.2);
    EXPECT_THAT(Treasures(), UnorderedElementsAre(Treasure{1, 0, 2}, Treasure{3, 0, 2})) << "a pause after a merge";
    Wait(1.6);
    EXPECT_THAT(Treasures(), ElementsAre(Treasure{3, 0, 3}));
    EXPECT_EQ(audio.Count("merge"), 3);
    EXPECT_EQ(Bingos(), 2);
}

TEST_F(Pharaoh, AFreeCellBeforeTheFirstTreasureIsPassable) {
    StartInSkin(kTomb);
    Deal({".$---", "$----", "-----", "-----", "-----"}, {2, 16});
    // The two treasures touch only at a corner, so they can meet just by way of the free cell (0,
    // 0).
    Mark({2, 16});
    Wait(1.2);
    EXPECT_THAT(Treasures(), ElementsAre(Treasure{1, 0, 2}));
}

using WildGorilla = MechanicTest;

TEST_F(WildGorilla, ClimbsWhileTheNextRowIsMarkedAndWinsAtTheTop) {
    StartInSkin(kCliff);
    Deal({"-----", "-----", "--.--", "-----", "----."}, {3, 4, 5, 2, 1});
    const Node gorilla = OnCard("WildGorilla/WildGorilla/0/Gorilla");
    Mark({3, 4});
    // Rows 2 and 3 are marked, but the climb starts at row 4, which isn't.
    EXPECT_EQ(gorilla.Position(), Vec2(0, -1101));
    EXPECT_EQ(CellOf(OnCard("WildGorilla/WildGorilla/4/Gorilla")), Cell(4, 4)) << "a free cell needs no daub";

    Mark({5});
    Wait(2.5);
    // The gorilla has climbed three rows at once, 3 * 211 = 633 up from -1101.
    EXPECT_EQ(gorilla.Position(), Vec2(-36, -468));
    EXPECT_EQ(ClipOf("WildGorilla/WildGorilla/0/Gorilla"), "pandeng daiji");

    Mark({2, 1});
    Wait(1.3);
    EXPECT_FALSE(Visible("0/Victor")) << "a daub during a climb doesn't hurry it";
    Wait(0.5);
    EXPECT_TRUE(Visible("0/Victor/Flag/Effect"));
    // The flag's effect comes first. The banana follows and then shines, by which time the effect
    // is gone.
    EXPECT_FALSE(Visible("0/Victor/Banana/Icon"));
    Wait(1);
    EXPECT_TRUE(Visible("0/Victor/Banana/Icon"));
    Wait(2);
    EXPECT_TRUE(Visible("0/Victor/Banana/Icon/Shine"));
    EXPECT_FALSE(Visible("0/Victor/Flag/Effect"));
    EXPECT_EQ(Bingos(), 2) << "the column's, and the gorilla's";
}

} // namespace
} // namespace game

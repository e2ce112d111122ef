/*
 * Deals rounds that fit a picture and reads the outcome back from the scene and the score. Deal
 * starts rounds over until the random cells fall as wanted, Mark daubs and counts, and Bingos
 * takes the counted daubs off the score. Daubs made in another way than through Mark would
 * therefore upset Bingos.
 */
#include "mechanics/MechanicTest.h"

#include "engine/animation/Skeleton.h"
#include "round/GameManager.h"

using namespace engine;
using namespace game;

void MechanicTest::StartInSkin(Skin skin) {
    save.skin = skin;
    save.skinHowPlays = "[0,0,0,0,0,0,2,2]";
    StartInLobby();
}

void MechanicTest::Deal(const Picture& picture, const Numbers& calls) {
    calls_ = calls;
    // Column 0 holds just 1 to 5, so these are spare. They also give each scripted number a
    // successor, which Mark needs.
    for (int number = 6; number <= 15; ++number) calls_.push_back(number); // none of them is on the card
    daubs_ = 0;

    MSGBingoData match;
    match.bingoCheckNumbers = calls_;
    // The match lists the card column by column, the picture row by row: column 2, row 1 becomes
    // 15 * 2 + 1 + 1 = 32.
    for (int x = 0; x < grid::kSide; ++x)
        for (int y = 0; y < grid::kSide; ++y)
            match.bingoSourceNumbers.push_back(picture[y][x] == '.' ? -1 : 15 * x + y + 1);

    GameManager& round = GameManager::Instance();
    round.PreGameEnd();
    round.GameEnd();
    int triesLeft = 20000;
    // The special cells are placed anew in each pass, and the round starts only once they fit. If
    // the tries run out, the assertion leaves Deal early.
    do {
        ASSERT_GT(triesLeft--, 0) << "the card never falls like that";
        round.SetGameData(match);
        round.PreReady();
    } while (!CardMatches(picture));
    round.PreStart();
}

bool MechanicTest::CardMatches(const Picture& picture) {
    const Node blocks = OnCard("Parent");
    for (int i = 0; i < grid::kCells; ++i) {
        // The blocks go row by row, so block 13 is row 2, column 3. Cells drawn as '.' or '-'
        // accept whatever has fallen there.
        const char wanted = picture[i / grid::kSide][i % grid::kSide];
        const Node block = blocks.Child(i);
        const bool special = block.Require("BgMore").IsActive();
        if ((wanted == '$' && !special) || (wanted == 'o' && special) || (wanted == 'P' && block.IsActive()))
            return false;
    }
    return true;
}

void MechanicTest::Mark(const Numbers& numbers) {
    // Once the number after the last one is called, none of those to be daubed is the newest. The
    // list must not be empty, and its last number must be among the calls.
    AwaitCall(*std::next(std::ranges::find(calls_, numbers.back())));
    for (const int number : numbers) Daub(number);
    daubs_ += static_cast<int>(numbers.size());
}

int MechanicTest::Bingos() {
    // A daub scores 100 and a bingo 1200: after 5 daubs, 2900 points leave 2400, which are 2
    // bingos. A remainder means that something else scored.
    const int points = SettledScore() - 100 * daubs_;
    EXPECT_EQ(points % 1200, 0);
    return points / 1200;
}

Node MechanicTest::OnCard(std::string_view path) {
    return Find("UICanvas").Require("Game/Map/MapBg").Require(path);
}

Cell MechanicTest::CellOf(const Node& node) {
    // Going through world space allows for nodes with any parent. Cells are 243 by 211 with y
    // pointing up, so (729, -422) is column 3, row 2.
    const Vec2 place = OnCard("Parent").WorldTransform().Inverse()(node.WorldPosition());
    return {std::lround(place.x / 243), std::lround(place.y / -211)};
}

std::vector<Cell> MechanicTest::CellsOfChildren(std::string_view path) {
    std::vector<Cell> cells;
    for (const Node& child : OnCard(path).Children()) cells.push_back(CellOf(child));
    return cells;
}

std::string MechanicTest::ClipOf(std::string_view path) {
    return OnCard(path).Require<Skeleton>()->Current();
}

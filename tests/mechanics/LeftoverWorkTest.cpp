/*
 * Interrupts each skin's animated work at several stages and checks that its remains don't reach
 * the next round. The suite runs once for each script. A script's figure is compared with its
 * state at rest, and the score must hold no bingo. Then an undisturbed round must still earn all
 * its bingos, and a change of skin in the middle of the work must leave nothing behind either.
 */
#include "mechanics/MechanicTest.h"
#include "round/skins/BingoSkinManager.h"

namespace game {
namespace {

/// Daubs whose bingos take a while to come.
struct Script {
    std::string name;
    Skin skin;
    MechanicTest::Picture picture;
    PlayerTest::Numbers calls;
    int bingos;
    std::vector<double> interruptions; ///< seconds after the daubs: one for each stage of the work
    std::string figure;                ///< something that the work moves
};

/// Or the test's listed name ends in a dump of the script's bytes.
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

class LeftoverWork : public MechanicTest, public testing::WithParamInterface<Script> {
public:
    void NewRound() { Deal(GetParam().picture, GetParam().calls); }

    void PlayFor(double seconds) {
        Mark(GetParam().calls);
        Wait(seconds);
    }

    // The node is looked up afresh at each call, so the result describes the figure that is on the
    // card now.
    auto Figure() {
        const engine::Node figure = OnCard(GetParam().figure);
        return std::tuple{figure.Position(), figure.Size(), figure.IsActive(), figure.ChildCount()};
    }
};

TEST_P(LeftoverWork, HasNoEffectOnALaterRoundOrSkin) {
    StartInSkin(GetParam().skin);
    NewRound();
    const auto atRest = Figure();
    for (const double seconds : GetParam().interruptions) {
        SCOPED_TRACE(seconds);
        PlayFor(seconds);
        NewRound();
        // Eight seconds without a daub give the abandoned work time to show itself.
        Wait(8);
        EXPECT_EQ(Figure(), atRest);
        EXPECT_EQ(Bingos(), 0);
    }

    PlayFor(10);
    EXPECT_EQ(Bingos(), GetParam().bingos) << "nothing has been left busy";

    NewRound();
    PlayFor(0.1);
    bool loaded = false;
    BingoSkinManager::Instance().SkinSelect(kBakery, [&] { loaded = true; });
    // The callback writes to a local variable, so the test waits for it before going on.
    Until([&] { return loaded; });
    Deal(kAnyCard, {});
    Wait(8);
    EXPECT_EQ(Bingos(), 0);
}

// A number is 15 * column + row + 1, counted from zero: 32 is column 2, row 1. The order of the
// calls is the order of the daubs.
const Script kScripts[]{
    {"Cash",
     kCity,
     {"-----", "--$--", "--.$-", "-----", "-----"},
     {32, 48},
     2,
     {0.3, 1.2, 2.1},
     "More/MiddleCash/Animation"},
    {"Beer",
     kPub,
     {"--.--", "-----", "--.--", "-----", "-----"},
     {32, 48, 49, 50},
     1,
     {0.3, 3.4},
     "Beer/BeerFull/Map/12"},
    {"Panda", kGrove, {"-P---", "-----", "--.--", "-P---", "----P"}, {17, 18}, 1, {0.3, 1.5, 3}, "Panda/Panda/Big"},
    {"Milk", kRanch, {"-----", "-----", "$-.--", "$----", "o----"}, {3, 4, 5}, 2, {0.1, 0.6}, "MilkFloor/MilkFloor"},
    {"Pharaoh",
     kTomb,
     {"$$$$-", "-----", "--.--", "-----", "-----"},
     {1, 16, 31, 46},
     2,
     {0.1, 1, 2.8},
     "Pharaoh/Pharaoh/Parent"},
    {"Gorilla", kCliff, MechanicTest::kAnyCard, {35, 34, 32, 31}, 2, {0.3, 3.5}, "WildGorilla/WildGorilla/2/Gorilla"},
};

// The scripts' names become part of the test names, so they must differ and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Mechanics, LeftoverWork, testing::ValuesIn(kScripts), testing::PrintToStringParamName());

} // namespace
} // namespace game

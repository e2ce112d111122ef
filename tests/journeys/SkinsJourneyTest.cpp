/*
 * Plays two full rounds for each skin, one in the skin itself and one in the next, and checks at
 * the start of each that the card carries the overlays of its own skin only. StartCleanRound calls
 * the numbers of the whole card, so that PlayToFullHouse can daub it all. ReturnToLobby has to
 * come before ChooseSkin, which starts from the lobby's bottom bar.
 */
#include "player/UserInfo.h"
#include "round/skins/BingoSkinManager.h"
#include "support/PlayerTest.h"

#include <fmt/core.h>

namespace game {
namespace {

using testing::ElementsAreArray;

/// The card's nodes that hold an overlay in each skin.
const std::vector<std::string> kOverlays[BingoSkinManager::MAX_Idx]{
    {}, {"More"}, {"Beer"}, {"Jigsaw"}, {"Panda"}, {"Milk", "MilkFloor"}, {"Pharaoh"}, {"WildGorilla"}};

class SkinsJourney : public PlayerTest, public testing::WithParamInterface<int> {
public:
    void StartCleanRound(int skin) {
        Numbers calls = PlainCard();
        std::erase(calls, -1);
        StartRound(calls);

        std::vector<std::string> overlays;
        // The nodes of all skins are looked through, and a name is added once for each child
        // found. A leftover of another skin or a doubled overlay therefore breaks the comparison;
        // skin 5 has to give Milk and MilkFloor once each.
        for (const auto& ofSkin : kOverlays)
            for (const std::string& name : ofSkin)
                overlays.insert(overlays.end(), Find("MapBg").Require(name).ChildCount(), name);
        EXPECT_THAT(overlays, ElementsAreArray(kOverlays[skin]));
        EXPECT_EQ(Undaubed().size(), skin == 4 ? 21u : 24u) << "the pandas' three cells are free";
        EXPECT_EQ(SettledScore(), 0);
    }

    void PlayToFullHouse() {
        PlayWell();
        ASSERT_THAT(Undaubed(), testing::IsEmpty());
        Until("UI/FullHouse");
        Until("UI/FullResult", 7);
        Until("UI/RoundOver");
    }

    void ReturnToLobby() {
        TapWhenReady("RoundOver/SubmitBtn");
        Until("UI/RoundScores");
        // The windows after a round need not all appear, so whatever can be tapped is tapped until
        // the lobby's play button is free.
        Until([&] {
            for (const char* button :
                 {"RoundCloseBtn", "RoundCollectBtn", "SampleAdvert/CloseBtn", "ExpReward/OKBtn", "LevelUp/ClaimBtn"})
                if (CanTap(button)) Tap(button);
            return CanTap("GameItem/DiamondPlay");
        });
        Wait(5);
        ClosePopups();
    }

    void ChooseSkin(int skin) {
        TapWhenReady("Common/Bottom/Skin/Defult");
        Wait(1);
        const std::string button = fmt::format("HallSkin{}/Btn", skin);
        for (int turns = 0; turns < 20 && !CanTap(button); ++turns) Wheel({621, 1100}, -3);
        TapWhenReady(button);
    }
};

TEST_P(SkinsJourney, AFullHouseEndsInTheRoundOverScreenAndTheNextSkinStartsClean) {
    const int next = (GetParam() + 1) % BingoSkinManager::MAX_Idx;
    save.skin = GetParam();
    StartInLobby();
    StartCleanRound(GetParam());
    PlayToFullHouse();
    ReturnToLobby();

    UserInfo::Instance().ExpChange(1'000'000);
    ChooseSkin(next);
    StartCleanRound(next);
    PlayToFullHouse();
}

INSTANTIATE_TEST_SUITE_P(Skins, SkinsJourney, testing::Range(0, BingoSkinManager::MAX_Idx));

} // namespace
} // namespace game

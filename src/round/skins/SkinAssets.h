#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

#include <array>

namespace game {

struct GameSkinConfig;

/// One skin's music, sprites and templates. What the skin doesn't use, or its bundle lacks, is empty.
struct SkinAssets {
    static constexpr int MAX_GamesIcon = 10;

    /// From a bundle that is open.
    static SkinAssets Read(const std::string& abName, const GameSkinConfig& config);

    engine::AudioClipPtr bgmHall, bgmGame, bgmGameFast;

    std::array<engine::Sprite, 5> contrastBgs, mapTitles; ///< by column
    engine::Sprite bottomBg, mapBg;
    engine::Sprite blockBg, blockMoreBg, blockSelected, blockOnceBingo, blockMoreBingo;
    engine::Sprite hallIcon, gameListBg, tabOff, tabOn;
    std::array<engine::Sprite, MAX_GamesIcon> gamesIcon; ///< ids 1 to 10

    engine::Node howPlayUI, goldBallUI, selfSelectUI, fullHouseUI;
    engine::Node multipleBtnMoreBgUI, fourOneBtnMoreBgUI, selfSelectBtnMoreBgUI;
    engine::Node blockClickedEffect, blockBingoItem;
    engine::Node middleCashUI, beerGoUI, jigsawGoUI, pandaGoUI, milkGoUI, milkFloorGoUI, pharaohGoUI, wildGorillaUI;
};

/// Destroys `copy`, and makes it a new one of `source` at `parent`'s centre, behind its other children.
void ReplaceSkinCopy(engine::Node& copy, const engine::Node& source, const engine::Node& parent);

} // namespace game

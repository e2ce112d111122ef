#pragma once

#include "engine/core/Math.h"

#include <array>

namespace game {

/// How a daubed cell looks.
enum class BlockSelectedType {
    Texture,  ///< it takes the skin's daubed picture
    Disappear ///< it vanishes and shows the board beneath
};

/// What sets one skin apart, other than its assets. Positions are in layout units.
struct GameSkinConfig {
    using Vec2 = engine::Vec2;

    int unlockLevel = 0;
    const char* skinTitle = "";
    const char* upperSkinTitle = "";
    int howPlay = 0; ///< at how many round starts its how-to-play page shows

    Vec2 mapFontTitlePos{0};
    std::array<Vec2, 5> mapFontPos{{{-489, 0}, {-243, 0}, {0, 0}, {243, 0}, {489, 0}}};
    bool isNormalValueShow = true; ///< plain ball numbers, rather than one colour for each column
    Vec2 mapBgPos{0, -52};
    Vec2 mapBgSize{1242, 1232};
    float blockParentScale = 1;
    Vec2 blockParentPos{-486, 367};

    bool hasBottomBg = false;
    Vec2 bottomBgPos{0};
    bool bottomBgStretch = false;
    int bottomBgWidth = 0;
    Vec2 scoreMultipleBtnPos{-400, 0};
    Vec2 fourOneBtnPos{0};
    Vec2 selfSelectBtnPos{400, 0};
    bool toolBtnHasMoreBg = false;

    Vec2 blockValuePos{0};
    Vec2 blockErrorPos{0};
    Vec2 blockErrorSize{231, 181};
    bool hasBgMore = false;

    // The board mechanic: a switch, or how many cells carry its item.
    int hasMiddleCash = 0;
    bool hasBeer = false;
    bool hasJigsaw = false;
    bool hasPanda = false;
    int hasMilkCount = 0;
    int hasPharaoh = 0;
    bool hasWildGorilla = false;

    BlockSelectedType blockSelectedType = BlockSelectedType::Disappear;
    float blockClickedEffectTime = 1;
};

/// By skin index.
extern const std::array<GameSkinConfig, 8> SkinConfigs;

} // namespace game

/*
 * Draws a number on a ball in the look of its column, using either the plain text or the column's
 * own coloured text.
 */
#include "round/caller/BallFace.h"

#include "app/GameZone.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void ShowBallFace(const Node& ball, int value) {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    // This index picks both the picture and the coloured child. Clamping gives a number outside
    // the card's range the first or last column.
    const int column = std::clamp(GameZone::NumberConvertIdx(value), 0, GameZone::MapSize - 1);
    ball.Require<Image>("Bg")->SetSprite(skin.GetContrastBgs()[column]);

    const Node plain = ball.Require("Value");
    const Node coloured = ball.Find("ColorValue");
    const bool isNormal = skin.GetIsNormalValueShow() || !coloured;
    plain.SetActive(isNormal);
    coloured.SetActive(!isNormal);
    // Balls are reused, so the children of the other columns have to be switched off too.
    for (int i = 0; i < coloured.ChildCount(); ++i) coloured.Child(i).SetActive(i == column);
    (isNormal ? plain : coloured.Child(column)).Require<Text>()->SetText(NumberExpand::SelfString(value));
}

} // namespace game

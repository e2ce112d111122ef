/*
 * Puts the round background of a skin on an image, taking it from one bundle shared by all skins.
 * `Init` starts loading that bundle early, and `SetTexture` asks for it again, so it works whether
 * or not the load is done.
 */
#include "round/skins/GameBGAssetsManager.h"

#include "app/AssetNames.h"
#include "app/assets/ABLoader.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void GameBGAssetsManager::Init() const {
    ABLoader::Instance().LoadAB(AssetNames::AB_GameBG);
}

TexturePtr GameBGAssetsManager::GetTexture(int skinId) const {
    // The index is checked first, so skin 9 looks for "game_bg_0".
    return ABLoader::Instance().GetAsset<TexturePtr>(AssetNames::AB_GameBG,
                                                     "game_bg_" + std::to_string(BingoSkinManager::ValidIdx(skinId)));
}

void GameBGAssetsManager::SetTexture(const Ref<RawImage>& image, int skinIdx) const {
    // The callback holds its own copies of the image reference and the index, because it may run
    // after this method has returned.
    ABLoader::Instance().LoadAB(AssetNames::AB_GameBG,
                                [this, image, skinIdx] { image->SetTexture(GetTexture(skinIdx)); });
}

void GameBGAssetsManager::SetTexture(const Ref<RawImage>& image) const {
    SetTexture(image, BingoSkinManager::Instance().GetSkinIdx());
}

} // namespace game

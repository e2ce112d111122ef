/*
 * Loads the chosen skin's bundle and swaps in its values and assets once it is open. `Init` and
 * `SkinSelect` both end in `LoadAB`, whose callback replaces the bundle name, the values and the
 * assets together. Until then the getters still describe the skin loaded before, though
 * `GetSkinIdx` already gives the new choice. How often each skin's how-to-play page was shown is
 * kept by skin index and saved by `AddHowPlay`.
 */
#include "round/skins/BingoSkinManager.h"

#include "app/GameZone.h"
#include "app/assets/ABLoader.h"
#include "engine/ui/Image.h"
#include "player/DataManager.h"
#include "server/records/Json.h"

namespace game {

using namespace engine;

void BingoSkinManager::Init(Action call) {
    // A saved list that can't be parsed counts as empty, and `HowPlayCount` then grows it on
    // demand.
    skinHowPlays_ = FromJson<std::vector<int>>(DataManager::Instance().SkinHowPlay()).value_or(std::vector<int>());
    LoadAB(std::move(call));
}

void BingoSkinManager::SkinSelect(int idx, Action call) {
    if (ValidIdx(idx) == GetSkinIdx()) return OneShot<>(std::move(call))();
    // The choice must be stored before the load, because `LoadAB` reads the index back from the
    // save.
    DataManager::Instance().SetSkin(ValidIdx(idx));
    DataManager::Instance().SaveData();
    LoadAB(std::move(call));
}

int BingoSkinManager::GetSkinIdx() const {
    return ValidIdx(DataManager::Instance().Skin());
}

void BingoSkinManager::LoadAB(Action call) {
    const int idx = GetSkinIdx();
    const std::string abName = "skin" + std::to_string(idx);
    ABLoader::Instance().LoadAB(abName, [this, idx, abName, call = std::move(call)] {
        // The player has chosen again meanwhile: these assets would not fit the current skin's values.
        if (idx != GetSkinIdx()) return LoadAB(call);
        nowABName_ = abName;
        usingSkinCfg_ = SkinConfigs[idx];
        // Called for its side effect: the list now has an entry for this skin.
        HowPlayCount();
        assets_ = SkinAssets::Read(abName, usingSkinCfg_);
        if (call) call();
    });
}

int BingoSkinManager::GetUnlockSkinIdx(int levelOld, int levelNew) const {
    // Runs from the top down, so the highest index wins when several skins unlock at once. If
    // skins 2 and 3 unlocked at levels 6 and 9, a rise from 5 to 10 would give 3. A skin at
    // `levelOld` itself is not reported again.
    for (int idx = MAX_Idx - 1; idx >= 0; --idx)
        if (const int level = GetUnlockLevel(idx); level > levelOld && level <= levelNew) return idx;
    return -1;
}

std::string BingoSkinManager::GetSkinTitle(int idx, bool isUpper) const {
    const GameSkinConfig& skin = SkinConfigs[ValidIdx(idx)];
    return isUpper ? skin.upperSkinTitle : skin.skinTitle;
}

Sprite BingoSkinManager::GetGamesIcon(int id) const {
    // Ids start at 1 and slots at 0. Id 11, or an id whose sprite is empty, falls back to slot 0.
    const bool known = id >= 1 && id <= SkinAssets::MAX_GamesIcon && assets_.gamesIcon[id - 1];
    return assets_.gamesIcon[known ? id - 1 : 0];
}

int& BingoSkinManager::HowPlayCount() {
    const int idx = GetSkinIdx();
    // New entries start at 0. The reference returned below holds only until the list is next
    // resized.
    if (std::ssize(skinHowPlays_) <= idx) skinHowPlays_.resize(idx + 1);
    return skinHowPlays_[idx];
}

bool BingoSkinManager::GetShowHowPlay() {
    return usingSkinCfg_.howPlay > 0 && HowPlayCount() < usingSkinCfg_.howPlay;
}

void BingoSkinManager::AddHowPlay() {
    ++HowPlayCount();
    DataManager::Instance().SetSkinHowPlay(ToJson(skinHowPlays_));
    DataManager::Instance().SaveData();
}

void BingoSkinManager::UpdateSkin() const {
    constexpr float kReferenceHalfHeight = 1104;
    constexpr float kOverlap = 150;
    const GameZone& zone = GameZone::Instance();
    const GameSkinConfig& skin = usingSkinCfg_;
    // The lower edge of the card. With the default values it is -52 - 616 = -668, which on a
    // tablet leaves room for 1104 - 668 = 436 units, and the bar is centred at -668 - 218 = -886.
    const float cardEdge = skin.mapBgPos.y - skin.mapBgSize.y * 0.5f;
    const float room = (zone.isTablet ? kReferenceHalfHeight : zone.PhoneUIHeightHalf) + cardEdge;
    bottomTrans_.SetPosition({0, cardEdge - room * 0.5f});

    const Node bg = bottomTrans_.Require("Bg");
    bg.SetActive(skin.hasBottomBg);
    bg.SetPosition(skin.bottomBgPos);
    bg.Require<Image>()->SetSprite(assets_.bottomBg);
    // A stretched backdrop is taller than the free room by the overlap, 436 + 150 = 586 in that
    // example; otherwise the sprite keeps its own size.
    bg.SetSize(skin.bottomBgStretch ? Vec2(skin.bottomBgWidth, room + kOverlap) : assets_.bottomBg.size);
}

} // namespace game

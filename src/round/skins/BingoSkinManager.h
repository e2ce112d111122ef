/*
 * Gives screens one place to ask for the current skin's layout values, switches, sprites, sounds
 * and templates. `Init` must have finished its load before the getters describe a skin; until then
 * they return default values and empty assets. Values come from `usingSkinCfg_` and assets from
 * `assets_`, and a load replaces both in the same callback. Index-based questions, such as unlock
 * levels and titles, read the static table instead and need no load.
 */
#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "round/skins/GameSkinConfig.h"
#include "round/skins/SkinAssets.h"

namespace game {

/// The registry of the eight skins. It keeps the player's choice in the cloud save, loads that skin's bundle and hands
/// its values and assets to every screen. An index that is no skin's counts as skin 0.
class BingoSkinManager : public engine::Singleton<BingoSkinManager> {
public:
    // A count, not the last index: valid indices run from 0 to 7. It must match the length of
    // `SkinConfigs`, since `ValidIdx` is what keeps lookups in that table within bounds.
    static constexpr int MAX_Idx = 8;
    static constexpr int DefultSkinIdx = 0;

    // Both -1 and 8 give 0, while 7 stays 7.
    static int ValidIdx(int idx) { return idx >= 0 && idx < MAX_Idx ? idx : DefultSkinIdx; }

    /// Reads the save and loads the current skin.
    void Init(engine::Action call);
    // Saves the choice and calls back once its bundle is loaded, or straight away if that skin is
    // already the chosen one.
    void SkinSelect(int idx, engine::Action call);
    // The saved choice, which runs ahead of the loaded values while a bundle is still loading.
    int GetSkinIdx() const;

    // An index out of range gives the unlock level of skin 0, not an error.
    int GetUnlockLevel(int idx) const { return SkinConfigs[ValidIdx(idx)].unlockLevel; }
    /// The highest skin that the rise unlocks, or -1.
    int GetUnlockSkinIdx(int levelOld, int levelNew) const;
    std::string GetSkinTitle(int idx, bool isUpper) const;
    // Follows the saved choice, so the title can change before the assets do.
    std::string GetSkinTitle(bool isUpper) const { return GetSkinTitle(GetSkinIdx(), isUpper); }

    /// Whether the current skin's how-to-play page is still due.
    bool GetShowHowPlay();
    // Counts one more showing of the page for the current skin and saves at once, so the count
    // survives a restart.
    void AddHowPlay();

    /// Binds the round's bottom bar, which `UpdateSkin` places for the current skin.
    void InitUI(const engine::Node& bottom) { bottomTrans_ = bottom; }
    // Needs both a loaded skin and the node given to `InitUI`, because it reads the values and the
    // bottom sprite of the one and moves the other.
    void UpdateSkin() const;

    // Of the skin that was loaded last.
    const std::string& GetABName() const { return nowABName_; }
    // Plain `auto` returns these values as copies, so a caller may keep one across a change of
    // skin.
    auto GetBlockSelectedType() const { return usingSkinCfg_.blockSelectedType; }
    auto GetMapTitlePos() const { return usingSkinCfg_.mapFontTitlePos; }
    auto GetMapTitleFontPoss() const { return usingSkinCfg_.mapFontPos; }
    auto GetIsNormalValueShow() const { return usingSkinCfg_.isNormalValueShow; }
    auto GetMapBgPos() const { return usingSkinCfg_.mapBgPos; }
    auto MapBgSize() const { return usingSkinCfg_.mapBgSize; }
    auto GetBlockParentScale() const { return usingSkinCfg_.blockParentScale; }
    auto GetBlockParentPos() const { return usingSkinCfg_.blockParentPos; }
    auto GetScoreMultiplePos() const { return usingSkinCfg_.scoreMultipleBtnPos; }
    auto GetFourSelectOnePos() const { return usingSkinCfg_.fourOneBtnPos; }
    auto GetSelfSelectPos() const { return usingSkinCfg_.selfSelectBtnPos; }
    auto GetBlockValueShowPos() const { return usingSkinCfg_.blockValuePos; }
    auto GetBlockErrorPos() const { return usingSkinCfg_.blockErrorPos; }
    auto GetBlockErrorSize() const { return usingSkinCfg_.blockErrorSize; }
    auto GetBlockSelectedEffectTime() const { return usingSkinCfg_.blockClickedEffectTime; }
    auto GetToolBtnHasMoreBg() const { return usingSkinCfg_.toolBtnHasMoreBg; }
    // A number rather than a switch, despite the name, as are `GetHasRanchMilk` and
    // `GetHasPharaoh`; 0 means that the skin lacks the mechanic.
    auto GetHasMiddleCash() const { return usingSkinCfg_.hasMiddleCash; }
    auto GetBeerEnable() const { return usingSkinCfg_.hasBeer; }
    auto GetJigsawEnable() const { return usingSkinCfg_.hasJigsaw; }
    auto GetPandaEnable() const { return usingSkinCfg_.hasPanda; }
    auto GetHasRanchMilk() const { return usingSkinCfg_.hasMilkCount; }
    auto GetHasPharaoh() const { return usingSkinCfg_.hasPharaoh; }
    auto GetWildGorillaEnable() const { return usingSkinCfg_.hasWildGorilla; }

    // These return references into `assets_`. After the next load a kept reference shows the new
    // skin's asset, so copy the handle if the old one is still needed.
    const auto& GetBGMHall() const { return assets_.bgmHall; }
    const auto& GetBGMGame() const { return assets_.bgmGame; }
    const auto& GetBGMGameFast() const { return assets_.bgmGameFast; }
    const auto& GetContrastBgs() const { return assets_.contrastBgs; }
    const auto& GetMapBg() const { return assets_.mapBg; }
    const auto& GetMapTitles() const { return assets_.mapTitles; }
    const auto& GetBlockBg() const { return assets_.blockBg; }
    const auto& GetBlockMoreBg() const { return assets_.blockMoreBg; }
    const auto& GetBlockSelected() const { return assets_.blockSelected; }
    const auto& GetBlockOnceBingo() const { return assets_.blockOnceBingo; }
    const auto& GetBlockMoreBingo() const { return assets_.blockMoreBingo; }
    // Empty when the skin's `howPlay` is 0, so test it before making a copy.
    const auto& GetHowPlayTemplate() const { return assets_.howPlayUI; }
    const auto& GetMultipleBtnMoreBgUI() const { return assets_.multipleBtnMoreBgUI; }
    const auto& GetFourOneBtnMoreBgUI() const { return assets_.fourOneBtnMoreBgUI; }
    const auto& GetSelfSelectBtnMoreBgUI() const { return assets_.selfSelectBtnMoreBgUI; }
    // From here to the gorilla, a template is read only if the matching value in the configuration
    // is set. Check the corresponding getter above before using one.
    const auto& GetMiddleCash() const { return assets_.middleCashUI; }
    const auto& GetBeerTemplate() const { return assets_.beerGoUI; }
    const auto& GetJigsawTemplate() const { return assets_.jigsawGoUI; }
    const auto& GetPandaTemplate() const { return assets_.pandaGoUI; }
    const auto& GetMilkGo() const { return assets_.milkGoUI; }
    const auto& GetMilkFloorGo() const { return assets_.milkFloorGoUI; }
    const auto& GetPharaohGo() const { return assets_.pharaohGoUI; }
    const auto& GetWildGorillaTemplate() const { return assets_.wildGorillaUI; }
    const auto& GetBlcokClickedEffect() const { return assets_.blockClickedEffect; }
    const auto& GetBlockBingoItem() const { return assets_.blockBingoItem; }
    const auto& GetGoldenBall() const { return assets_.goldBallUI; }
    const auto& GetSelfSelect() const { return assets_.selfSelectUI; }
    const auto& GetFullHouse() const { return assets_.fullHouseUI; }
    const auto& GetHallIcon() const { return assets_.hallIcon; }
    const auto& GetGameListBg() const { return assets_.gameListBg; }
    const auto& GetTabOff() const { return assets_.tabOff; }
    const auto& GetTabOn() const { return assets_.tabOn; }
    /// The icon of a match; icon 1 for an id that has none.
    engine::Sprite GetGamesIcon(int id) const;

private:
    // Starts over if the choice has changed by the time the bundle is open, so `call` runs only
    // for the skin that is then current.
    void LoadAB(engine::Action call);
    // The current skin's entry in `skinHowPlays_`, which is lengthened first if it is too short.
    int& HowPlayCount();

    // A copy of the table's entry, not a reference to it, made when the bundle opens.
    GameSkinConfig usingSkinCfg_;
    std::string nowABName_;
    SkinAssets assets_;
    // By skin index. It may be shorter than the number of skins, as entries are added when first
    // needed.
    std::vector<int> skinHowPlays_;
    engine::Node bottomTrans_;
};

} // namespace game

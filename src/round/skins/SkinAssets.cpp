/*
 * Fills a `SkinAssets` from an open bundle and places copies of its templates in the scene. `Read`
 * looks assets up by fixed names that are the same for each skin, so the bundle name alone decides
 * whose they are. The configuration says which optional ones to ask for, and the rest stay empty.
 * Screens then pass a template to `ReplaceSkinCopy`, which keeps at most one copy alive for each
 * handle.
 */
#include "round/skins/SkinAssets.h"

#include "app/assets/ABLoader.h"
#include "round/skins/GameSkinConfig.h"

namespace game {

using namespace engine;

SkinAssets SkinAssets::Read(const std::string& abName, const GameSkinConfig& config) {
    // The type of the field decides what kind of asset is looked up, so one helper serves clips,
    // sprites and nodes.
    const auto read = [&]<class T>(T& field, const std::string& name, bool used = true) {
        if (used) field = ABLoader::Instance().GetAsset<T>(abName, name);
    };

    SkinAssets a;
    read(a.bgmHall, "bgm_hall");
    read(a.bgmGame, "bgm_game");
    read(a.bgmGameFast, "bgm_game_fast");

    // One letter for each column, giving names such as "contrastb" and "font_o". Its length must
    // not exceed the five slots of the arrays.
    constexpr std::string_view kColumns = "bingo";
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        read(a.contrastBgs[i], std::string("contrast") + kColumns[i]);
        read(a.mapTitles[i], std::string("font_") + kColumns[i]);
    }
    read(a.bottomBg, "game_bottom");
    read(a.mapBg, "map_bg");
    read(a.blockBg, "block_bg");
    read(a.blockMoreBg, "block_more_bg", config.hasBgMore);
    read(a.blockSelected, "block_selected");
    read(a.blockOnceBingo, "block_oncebingo");
    read(a.blockMoreBingo, "block_morebingo");

    read(a.hallIcon, "hall_icon");
    read(a.gameListBg, "game_list_bg");
    read(a.tabOff, "tab_off");
    read(a.tabOn, "tab_on");
    // "game_icon_1" goes to slot 0 and "game_icon_10" to slot 9.
    for (int id = 1; id <= MAX_GamesIcon; ++id) read(a.gamesIcon[id - 1], "game_icon_" + std::to_string(id));

    read(a.howPlayUI, "HowPlay", config.howPlay > 0);
    read(a.goldBallUI, "goldenball");
    read(a.selfSelectUI, "SelfSelect");
    read(a.fullHouseUI, "FullHouse");
    read(a.multipleBtnMoreBgUI, "MultipleTool");
    read(a.fourOneBtnMoreBgUI, "FourOneTool");
    read(a.selfSelectBtnMoreBgUI, "SelfSelectTool");
    read(a.blockClickedEffect, "BlockClickedEffect");
    read(a.blockBingoItem, "BingoItem");

    // These conditions must agree with the switches that screens test, or a screen would find its
    // template empty.
    read(a.middleCashUI, "MiddleCash", config.hasMiddleCash > 0);
    read(a.beerGoUI, "BeerFull", config.hasBeer);
    read(a.jigsawGoUI, "Jigsaw", config.hasJigsaw);
    read(a.pandaGoUI, "Panda", config.hasPanda);
    read(a.milkGoUI, "MapMilk", config.hasMilkCount > 0);
    read(a.milkFloorGoUI, "MilkFloor", config.hasMilkCount > 0);
    read(a.pharaohGoUI, "Pharaoh", config.hasPharaoh > 0);
    read(a.wildGorillaUI, "WildGorilla", config.hasWildGorilla);
    return a;
}

void ReplaceSkinCopy(Node& copy, const Node& source, const Node& parent) {
    // The old copy has to go before the handle is overwritten, or it would stay in the scene with
    // nothing here referring to it.
    copy.Destroy();
    copy = source.Clone(parent);
    copy.SetSiblingIndex(0);
    copy.SetPosition(parent.LocalRect().Centre());
    copy.Show();
}

} // namespace game

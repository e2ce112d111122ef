/*
 * String keys for bundles and sounds, together with the folder and header size needed to find and
 * read the bundle files. Start joins the folder to the raw files directory, passes the header size
 * along with it, and then opens the boot bundle by its key. The values are plain character
 * pointers fixed at compile time, so a misspelt string shows up only when a lookup fails.
 */
#pragma once

#include <cstddef>

/// The names under which the code asks for bundles and sounds.
namespace game::AssetNames {

/// The folder of the bundle files, among the game's raw files.
inline constexpr auto ABPath = "android";
/// Every bundle file begins with this many bytes that are no part of the bundle.
inline constexpr std::size_t ABOffest = 8;

// Start uses this key twice, to open the bundle and to load the "Boot" scene from it, so both
// follow a change here.
inline constexpr auto AB_Boot = "boot";
inline constexpr auto AB_Common = "common";
inline constexpr auto AB_Audio = "audio";
inline constexpr auto AB_GameBG = "gamebg";
inline constexpr auto AB_Game = "game";
inline constexpr auto AB_SceneChange = "scenechange";

// The string and not the constant's name is what a lookup sees, and the two may differ, as
// "click_cmn" does here. Renaming a constant is harmless, while changing its string needs an asset
// of the new name.
inline constexpr auto SOUND_UIBtnClick = "click_cmn";
inline constexpr auto SOUND_StoreUIPop = "store_ui_pop";
inline constexpr auto SOUND_UIPop = "ui_pop";
inline constexpr auto SOUND_UIClose = "ui_close";
inline constexpr auto SOUND_ExpClose = "exp_close";
inline constexpr auto SOUND_CollectAllUI = "collect_all_ui";
inline constexpr auto SOUND_CashFlyShow = "cash_fly_show";
inline constexpr auto SOUND_CashFlyCollect = "cash_fly_show";
inline constexpr auto SOUND_DiamondFlyShow = "diamond_fly_show";
inline constexpr auto SOUND_DiamondFlyCollect = "diamond_fly_collect";
inline constexpr auto SOUND_DailySignShow = "daily_sign_show";
inline constexpr auto SOUND_DailySignClose = "daily_sign_close";
inline constexpr auto SOUND_MatchStart = "match_start";
inline constexpr auto SOUND_GameStartTimeDown = "start_time_down";
inline constexpr auto SOUND_ToolBtnCanUse = "tool_btn_can_use";
inline constexpr auto SOUND_BlockError = "block_error";
inline constexpr auto SOUND_Bingo = "bingo";
inline constexpr auto SOUND_FullHouse = "font_fullhouse";
inline constexpr auto SOUND_RoundOver = "round_over";
inline constexpr auto SOUND_RoundOverD = "round_over_d";
inline constexpr auto SOUND_RoundOverDD = "round_over_dd";
inline constexpr auto SOUND_RoundOverDDD = "round_over_ddd";
inline constexpr auto SOUND_RoundScoreShow = "round_score_show";
inline constexpr auto SOUND_Ding = "ding";
inline constexpr auto SOUND_WaterFlow = "water_flow";
inline constexpr auto SOUND_CupFull = "cup_full";
inline constexpr auto SOUND_Cheer = "cheer";
inline constexpr auto SOUND_Merge = "merge";

} // namespace game::AssetNames

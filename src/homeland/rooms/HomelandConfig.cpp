/*
 * Answers questions about a room from tables that are built once in the constructor, and passes
 * analytics, the click sound and number formatting on to the app. Room types arrive as plain
 * integers, so they are checked against the range before they index a table.
 */
#include "homeland/rooms/HomelandConfig.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/core/Log.h"
#include "homeland/rooms/CfgHuanYuan.h"
#include "homeland/rooms/RoomCe.h"
#include "homeland/rooms/RoomZhu.h"

namespace game {

namespace {
constexpr float kBlockCost = 9999;
constexpr float kUnknownPieceCost = 999999;

bool IsRoom(int type) {
    return type >= 0 && type < kRoomCount;
}
} // namespace

// The order must match RoomType, whose value is the index. The array holds plain RoomConfig
// objects, so a field added in a derived struct would be lost here.
HomelandConfig::HomelandConfig() : configs_{RoomCe(), RoomZhu(), CfgHuanYuan()} {}

const RoomConfig* HomelandConfig::GetRoom(int type) const {
    if (IsRoom(type)) return &configs_[type];
    engine::Log::Error("!!!!!!!!!!! Room Config Get Error : " + std::to_string(type));
    return nullptr;
}

float HomelandConfig::GetCost(const RoomConfig& roomCfg, std::string_view key) const {
    // This comes before the lookup, so while the switch is on even an unknown key costs 9999.
    if (UseBuyBlockCost) return kBlockCost;
    const RoomConfig::Piece* piece = roomCfg.Find(key);
    return piece ? static_cast<float>(piece->cost) : kUnknownPieceCost;
}

bool HomelandConfig::PopShow(int type, std::string_view key) const {
    // A type without a table counts as popping, and the range check keeps it from indexing the
    // array.
    return !IsRoom(type) || !HasKey(configs_[type].NotPopShows, key);
}

void HomelandConfig::LogEvent(const std::string& key, const std::string& value) {
    GameZone::LogEvent(key, value);
}

void HomelandConfig::ClickAudion() {
    SoundManager::Instance().PlayUIBtnClick();
}

std::string HomelandConfig::CoinText(float coins) {
    return "$" + NumberExpand::ToStandardString(coins, false, true);
}

} // namespace game

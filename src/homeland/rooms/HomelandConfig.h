#pragma once

#include "engine/core/Process.h"
#include "homeland/rooms/RoomConfig.h"
#include "homeland/rooms/RoomType.h"

namespace game {

/// The room tables and the few rules that all of the homeland shares. One for the process.
class HomelandConfig : public engine::Singleton<HomelandConfig> {
public:
    static constexpr RoomType First = RoomType::Ce;
    /// A video for a piece pays its cost this many times.
    static constexpr int Multiple = 5;

    HomelandConfig();

    /// Null, and logged, for a type that has no table.
    const RoomConfig* GetRoom(int type) const;
    float GetCost(const RoomConfig& roomCfg, std::string_view key) const;
    /// Whether the piece pops into view when it is built.
    bool PopShow(int type, std::string_view key) const;

    bool CameraScroll() const { return cameraScroll_; }
    void SetCameraScrollEnable() { cameraScroll_ = true; }
    void SetCameraScrollDisable() { cameraScroll_ = false; }

    static void LogEvent(const std::string& key, const std::string& value);
    static void ClickAudion();
    /// The short form of an amount of coins, such as "$2K".
    static std::string CoinText(float coins);

    /// While on, every piece has the same price, whatever its table says.
    bool UseBuyBlockCost = true;

private:
    std::array<RoomConfig, kRoomCount> configs_;
    bool cameraScroll_ = false;
};

} // namespace game

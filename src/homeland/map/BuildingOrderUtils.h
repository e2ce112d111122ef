#pragma once

#include "engine/core/Process.h"
#include "homeland/rooms/RoomConfig.h"

namespace game {

/// Chooses which of the current room's open pieces get a marker on the map. An offer stays until its build starts,
/// so markers never jump about. One for the process.
class BuildingOrderUtils : public engine::Singleton<BuildingOrderUtils> {
public:
    void Init();

    /// Fills the free places: first with pieces whose turn it is, then by chance. With `isInit` the offers start
    /// afresh and the camera moves to the room.
    const PieceKeys& GetCanBuilds(bool isInit);
    const PieceKeys& CanBuilds() const { return canBuilds_; }
    static void InitCamera(const RoomConfig& config);

    void OnRoomBuilding(const std::string& key) { std::erase(canBuilds_, key); }
    void OnRoomBuilded(const std::string& key);

private:
    void DrawOffers(PieceKeys pool, std::size_t count);

    PieceKeys canBuilds_;
};

} // namespace game

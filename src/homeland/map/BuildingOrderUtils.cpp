/*
 * Keeps the list of offered pieces filled up to the current room's marker limit. The start of a
 * build takes its key out of the list; the end of it, reported by UserHomeland's event, refills
 * the list and then has the map show the result. A refill keeps the offers that are still open and
 * only adds to them.
 */
#include "homeland/map/BuildingOrderUtils.h"

#include "app/GameZone.h"
#include "engine/core/Random.h"
#include "homeland/UserHomeland.h"
#include "homeland/map/CameraEageScroll.h"
#include "homeland/map/HomeMapManager.h"

namespace game {

void BuildingOrderUtils::Init() {
    UserHomeland::Instance().RoomBuildedCall.Add(this, &BuildingOrderUtils::OnRoomBuilded);
}

const PieceKeys& BuildingOrderUtils::GetCanBuilds(bool isInit) {
    const UserHomeland& user = UserHomeland::Instance();
    const RoomConfig& room = user.NowRoom();
    if (isInit) {
        canBuilds_.clear();
        InitCamera(room);
    }

    const auto places = static_cast<std::size_t>(room.QuickBuildCount);
    PieceKeys pool;
    // Pieces still being built count as done here, so they are not offered again. In an untouched
    // garden with 5 places, "qiangbihua" is in turn and goes straight in, and four of the seven
    // free pieces are then drawn from the pool.
    for (const auto& [key, inTurn] : room.OpenPieces(user.BuildedAndBuildingKeys())) {
        if (canBuilds_.size() >= places) return canBuilds_;
        if (!HasKey(canBuilds_, key)) (inTurn ? canBuilds_ : pool).push_back(key);
    }
    DrawOffers(std::move(pool), places - canBuilds_.size());
    return canBuilds_;
}

void BuildingOrderUtils::DrawOffers(PieceKeys pool, std::size_t count) {
    if (pool.size() < count) {
        canBuilds_.insert(canBuilds_.end(), pool.begin(), pool.end());
        return;
    }
    for (; count > 0; --count) {
        const auto drawn = pool.begin() + engine::Random::Get().Range(0, static_cast<int>(pool.size()));
        canBuilds_.push_back(*drawn);
        // Without this the same key could be drawn twice.
        pool.erase(drawn);
    }
}

void BuildingOrderUtils::InitCamera(const RoomConfig& config) {
    const int size =
        GameZone::Instance().isTablet ? config.TabletCameraOrthographicSize : config.CameraOrthographicSize;
    CameraEageScroll::LookAt(config.CameraPos, static_cast<float>(size));
}

void BuildingOrderUtils::OnRoomBuilded(const std::string& key) {
    std::erase(canBuilds_, key);
    // The refill comes before the map update, which reads the new offers to place their markers.
    GetCanBuilds(false);
    HomeMapManager::Instance().UpdateQuickBuild(key);
}

} // namespace game

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Process.h"
#include "homeland/rooms/RoomConfig.h"

namespace game {

/// The player's progress in the homeland, kept in this device's preferences, and the events of the build flow. One
/// for the process. Of a stored list it keeps what is valid, so the current room always has a table.
class UserHomeland : public engine::Singleton<UserHomeland> {
public:
    UserHomeland();

    /// The names of the rooms reached; the last is the current room.
    const std::vector<std::string>& UserRooms() const { return userRooms_; }
    int NowBuildingRoomType() const { return static_cast<int>(userRooms_.size()) - 1; }
    std::string NowBuildingRoomName() const { return userRooms_.back(); }
    const RoomConfig& NowRoom() const;
    bool InLastRoom() const;
    bool IsNowRoomCompleted() const { return NowRoom().IsCompletedBy(roomDetail_); }
    /// What the piece of the current room costs.
    float CostOf(std::string_view key) const;

    /// The current room's built pieces, in the order in which they were built.
    const PieceKeys& RoomDetail() const { return roomDetail_; }
    /// Those, and then the pieces that are paid for and still being built.
    PieceKeys BuildedAndBuildingKeys() const;

    void AddRoomBuilding(std::string key) { roomBuilding_.push_back(std::move(key)); }
    /// The piece's animation has ended: saves it, and completes the room if it was the last.
    void RoomBuilded(const std::string& key);
    void CheckNowRoomCompleted();
    void AllRoomsCompleted() const { AllRoomsCompletedCall(); }
    /// For a scene that ends while pieces are being built: saves them as built, and pays the room's reward if they
    /// complete it. Raises no event.
    void SettleRoomBuilding();

    engine::Event<const std::string&> RoomBuildedCall;
    /// The reward of a room other than the last has been closed.
    engine::Event<> NowRoomCompletedCall;
    engine::Event<> AllRoomsCompletedCall;

private:
    void LoadRoomDetail();
    void SavePiece(const std::string& key);
    void ReachNextRoom();

    std::vector<std::string> userRooms_;
    PieceKeys roomDetail_;
    PieceKeys roomBuilding_;
};

} // namespace game

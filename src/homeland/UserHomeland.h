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

    /// Spends the coins and saves the piece as built in the same write, so that the game may end at any moment after:
    /// its animation only shows it. A last piece makes the room's reward owed in that write too. False when the coins
    /// are short.
    bool PayForPiece(const std::string& key, float cost);
    /// The piece's animation has ended: shows it as built, and completes the room if it was the last.
    void RoomBuilded(const std::string& key);
    void CheckNowRoomCompleted();
    /// At the start of a visit: a reward that the last game left owed is offered while its room is current, or paid.
    void ResumeRoomReward();
    void AllRoomsCompleted() const { AllRoomsCompletedCall(); }
    /// For a scene that ends while pieces are being built: counts them as built, and pays the room's reward if they
    /// complete it. Raises no event.
    void SettleRoomBuilding();

    engine::Event<const std::string&> RoomBuildedCall;
    /// The reward of a room other than the last has been closed.
    engine::Event<> NowRoomCompletedCall;
    engine::Event<> AllRoomsCompletedCall;

private:
    void LoadRoomDetail();
    void ReachNextRoom();

    std::vector<std::string> userRooms_;
    PieceKeys roomDetail_;
    PieceKeys roomBuilding_;
};

} // namespace game

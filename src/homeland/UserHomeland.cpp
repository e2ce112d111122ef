/*
 * Keeps track of the rooms a player has reached and of the pieces in the current one, both built
 * and being built. PayForPiece stores a piece as soon as it is paid for, and RoomBuilded later
 * moves it to the built ones. A completed room leads to its reward and to ReachNextRoom, through
 * the pop-up in play or directly when the scene ends. ResumeRoomReward catches up on a reward left
 * from an earlier session.
 */
#include "homeland/UserHomeland.h"

#include "engine/outside/Preferences.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/rooms/HomelandKeys.h"
#include "homeland/screens/HoomUIPopRoomReward.h"
#include "player/UserInfo.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
std::vector<std::string> ReadList(std::string_view key) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array,
    // so the result is an empty list.
    const auto stored = nlohmann::json::parse(engine::Preferences::Get().GetString(key), nullptr, false);
    std::vector<std::string> list;
    if (stored.is_array())
        for (const auto& entry : stored)
            if (entry.is_string()) list.push_back(entry.get<std::string>());
    return list;
}

void WriteList(std::string_view key, const std::vector<std::string>& list) {
    engine::Preferences::Get().SetString(key, nlohmann::json(list).dump());
}
} // namespace

UserHomeland::UserHomeland() : userRooms_{kRoomNames[static_cast<int>(HomelandConfig::First)]} {
    // Rooms are reached in order, so a name counts only after all those before it.
    const auto stored = ReadList(HomelandKeys::UserHomeland);
    // The number of rooms reached is also the index of the next name, so InLastRoom must be tested
    // first to keep it in range. If the second name is missing from the store, a third one is
    // ignored.
    while (!InLastRoom() && HasKey(stored, kRoomNames[userRooms_.size()]))
        userRooms_.emplace_back(kRoomNames[userRooms_.size()]);
    LoadRoomDetail();
}

const RoomConfig& UserHomeland::NowRoom() const {
    return *HomelandConfig::Instance().GetRoom(NowBuildingRoomType());
}

bool UserHomeland::InLastRoom() const {
    return userRooms_.size() == kRoomNames.size();
}

float UserHomeland::CostOf(std::string_view key) const {
    return HomelandConfig::Instance().GetCost(NowRoom(), key);
}

PieceKeys UserHomeland::BuildedAndBuildingKeys() const {
    PieceKeys keys = roomDetail_;
    keys.insert(keys.end(), roomBuilding_.begin(), roomBuilding_.end());
    return keys;
}

bool UserHomeland::PayForPiece(const std::string& key, float cost) {
    bool paid = false;
    // The coins, the piece and the note of a due reward are written as one group, so that none is
    // stored without the others.
    engine::Preferences::Get().WriteTogether([&] {
        paid = UserInfo::Instance().CoinCost(cost);
        if (!paid) return;
        roomBuilding_.push_back(key);
        // Pieces still being built are stored like built ones, so a game that ends during the
        // animation loses no paid piece.
        const PieceKeys stored = BuildedAndBuildingKeys();
        WriteList(NowBuildingRoomName(), stored);
        if (NowRoom().IsCompletedBy(stored))
            engine::Preferences::Get().SetString(HomelandKeys::RoomRewardDue, NowBuildingRoomName());
    });
    return paid;
}

// Nothing is stored here, because PayForPiece has already done it. The key must be among the built
// ones before the check for a completed room.
void UserHomeland::RoomBuilded(const std::string& key) {
    std::erase(roomBuilding_, key);
    roomDetail_.push_back(key);
    RoomBuildedCall(key);
    CheckNowRoomCompleted();
}

void UserHomeland::CheckNowRoomCompleted() {
    if (!IsNowRoomCompleted()) return;
    // InLastRoom is captured now, because ReachNextRoom below changes its answer: on leaving the
    // last room but one, a later call would see the last room.
    HoomUIPopRoomReward::Instance().Show([this, last = InLastRoom()] {
        if (last)
            AllRoomsCompleted();
        else
            NowRoomCompletedCall();
    });
    ReachNextRoom();
}

void UserHomeland::ResumeRoomReward() {
    const std::string due = engine::Preferences::Get().GetString(HomelandKeys::RoomRewardDue);
    // A name that isn't found, such as when nothing is due, gives kRoomNames.size(), one past the
    // last index.
    const auto room = static_cast<int>(std::ranges::find(kRoomNames, due) - kRoomNames.begin());
    // Its pop-up waited when the game ended, and the scene's end would have paid it.
    if (room < NowBuildingRoomType())
        HoomUIPopRoomReward::UserGetReward(HomelandConfig::Instance().GetRoom(room)->CompletedReward);
    // A damaged room list can also leave the player in a finished room, with nothing to build and no way on.
    else if (room == NowBuildingRoomType() || !InLastRoom())
        CheckNowRoomCompleted();
}

void UserHomeland::SettleRoomBuilding() {
    // With no piece under way there is nothing to complete here.
    if (roomBuilding_.empty()) return;
    roomDetail_.insert(roomDetail_.end(), roomBuilding_.begin(), roomBuilding_.end());
    roomBuilding_.clear();
    if (!IsNowRoomCompleted()) return;
    engine::Preferences::Get().WriteTogether([this] {
        // Paid before moving on, since NowRoom then means the next room. Both are written
        // together, so a reward isn't stored while the player stays in the finished room.
        HoomUIPopRoomReward::UserGetReward(NowRoom().CompletedReward);
        ReachNextRoom();
    });
}

void UserHomeland::LoadRoomDetail() {
    roomDetail_.clear();
    // Drops keys that the room's configuration doesn't know, and duplicates.
    for (const std::string& key : ReadList(NowBuildingRoomName()))
        if (NowRoom().Find(key) && !HasKey(roomDetail_, key)) roomDetail_.push_back(key);
}

void UserHomeland::ReachNextRoom() {
    if (InLastRoom()) return;
    userRooms_.emplace_back(kRoomNames[userRooms_.size()]);
    WriteList(HomelandKeys::UserHomeland, userRooms_);
    // Must follow the new entry in userRooms_, so that the pieces loaded are those of the new
    // room.
    LoadRoomDetail();
}

} // namespace game

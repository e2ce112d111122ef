#include "homeland/UserHomeland.h"

#include "engine/outside/Preferences.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/rooms/HomelandKeys.h"
#include "homeland/screens/HoomUIPopRoomReward.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
std::vector<std::string> ReadList(std::string_view key) {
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

void UserHomeland::RoomBuilded(const std::string& key) {
    SavePiece(key);
    std::erase(roomBuilding_, key);
    RoomBuildedCall(key);
    CheckNowRoomCompleted();
}

void UserHomeland::CheckNowRoomCompleted() {
    if (!IsNowRoomCompleted()) return;
    HoomUIPopRoomReward::Instance().Show([this, last = InLastRoom()] {
        if (last)
            AllRoomsCompleted();
        else
            NowRoomCompletedCall();
    });
    ReachNextRoom();
}

void UserHomeland::SettleRoomBuilding() {
    if (roomBuilding_.empty()) return;
    for (const std::string& key : roomBuilding_) SavePiece(key);
    roomBuilding_.clear();
    if (!IsNowRoomCompleted()) return;
    HoomUIPopRoomReward::UserGetReward(NowRoom().CompletedReward);
    ReachNextRoom();
}

void UserHomeland::LoadRoomDetail() {
    roomDetail_.clear();
    for (const std::string& key : ReadList(NowBuildingRoomName()))
        if (NowRoom().Find(key) && !HasKey(roomDetail_, key)) roomDetail_.push_back(key);
}

void UserHomeland::SavePiece(const std::string& key) {
    roomDetail_.push_back(key);
    WriteList(NowBuildingRoomName(), roomDetail_);
}

void UserHomeland::ReachNextRoom() {
    if (InLastRoom()) return;
    userRooms_.emplace_back(kRoomNames[userRooms_.size()]);
    WriteList(HomelandKeys::UserHomeland, userRooms_);
    LoadRoomDetail();
}

} // namespace game

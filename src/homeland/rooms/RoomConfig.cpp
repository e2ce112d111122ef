/*
 * Works out from a room's table and a list of finished keys which pieces may be built next and
 * whether the room is complete.
 */
#include "homeland/rooms/RoomConfig.h"

namespace game {

const RoomConfig::Piece* RoomConfig::Find(std::string_view key) const {
    const auto found = std::ranges::find(Config, key, &Piece::key);
    return found == Config.end() ? nullptr : &*found;
}

bool RoomConfig::IsCompletedBy(const PieceKeys& built) const {
    return std::ranges::all_of(Config, [&](const Piece& piece) { return HasKey(built, piece.key); });
}

std::vector<RoomConfig::Opening> RoomConfig::OpenPieces(const PieceKeys& done) const {
    // In the bedroom with only "bizhi" done, the answer is "diban" alone.
    for (const std::string& key : ForceOrders)
        if (!HasKey(done, key)) return {{key, true}};

    std::vector<Opening> open;
    for (const PieceKeys& group : RegionalOrders) {
        bool inHead = true;
        for (const std::string& key : group) {
            // A group without this mark is all head and is built in order to its end.
            if (key == RegionalOrderEnd) {
                inHead = false;
            } else if (!HasKey(done, key)) {
                open.push_back({key, inHead});
                // Leaves this group only: what follows an unbuilt head piece waits, while later
                // groups and the free pieces still open.
                if (inHead) break;
            }
        }
    }
    for (const std::string& key : FreeOrders)
        if (!HasKey(done, key)) open.push_back({key, false});
    return open;
}

} // namespace game

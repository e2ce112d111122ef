#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using PieceKeys = std::vector<std::string>;

inline bool HasKey(const PieceKeys& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// One room: its pieces, the order in which they may be built, its reward and where the camera looks at it.
/// `HomelandConfig` owns the three tables. A key is unique only within its room.
struct RoomConfig {
    struct Piece {
        std::string key;
        int cost = 0;
        std::string name;
    };

    /// A piece that may be built now.
    struct Opening {
        std::string key;
        bool inTurn = false; ///< it is next in a fixed order, so others wait for it
    };

    /// Ends a group's head, which is built in order; its tail opens all at once.
    static constexpr const char* RegionalOrderEnd = ",";

    /// Null for a key that the room lacks.
    const Piece* Find(std::string_view key) const;
    bool IsCompletedBy(const PieceKeys& built) const;
    /// The next force piece alone, or else what each group has open and then the free pieces.
    std::vector<Opening> OpenPieces(const PieceKeys& done) const;

    int CompletedReward = 0;
    engine::Vec2 CameraPos{0};
    int CameraOrthographicSize = 0;
    int TabletCameraOrthographicSize = 0;
    std::vector<Piece> Config;
    PieceKeys NotPopShows;
    int QuickBuildCount = 0; ///< the most markers on the map at once
    PieceKeys ForceOrders;   ///< built in order, before anything else
    std::vector<PieceKeys> RegionalOrders;
    PieceKeys FreeOrders;
};

} // namespace game

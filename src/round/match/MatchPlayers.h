#pragma once

#include "engine/scene/Node.h"
#include "server/records/MatchRecords.h"

namespace game {

/// The signed-in player's row; null when there is none.
const MSGPlayer* FindSelf(const std::vector<MSGPlayer>& players);

/// Puts a player's picture on "PhotoMask/Photo" and name on "Name".
void ShowPlayer(const engine::Node& target, const MSGPlayer& player);

} // namespace game

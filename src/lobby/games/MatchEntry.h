#pragma once

#include "engine/core/OneShot.h"
#include "server/records/CatalogueRecords.h"

/// The way from an offer to the match-making screen: asks the server for a match, checks it, and only then pays for
/// it. Whatever goes wrong, the player is told and stays in the lobby.
namespace game::MatchEntry {

/// For cash, diamonds or both; the funds have been checked.
void StartPaid(const MSGGameData& offer);
/// For a video that has been watched. `entered` runs once match-making has taken the match.
void StartByVideo(const MSGGameData& offer, engine::Action entered);

} // namespace game::MatchEntry

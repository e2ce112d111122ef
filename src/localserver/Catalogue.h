#pragma once

// What the local server offers: its matches, its store and its configuration. All of it is play money.

#include "localserver/money/Amounts.h"
#include "server/records/CatalogueRecords.h"

namespace localserver::catalogue {

/// A new player's wallet: several entries to every match.
inline constexpr Amounts kWelcomeGift{.cash = 1000, .bonusCash = 500, .diamonds = 300};

const game::MSGAdvancedGameData& Shelves();
/// An unknown id is a rejection.
const game::MSGGameData& Offer(int id);
game::MSGConfigData Configuration();

} // namespace localserver::catalogue

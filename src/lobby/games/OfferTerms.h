#pragma once

#include "server/records/CatalogueRecords.h"

#include <optional>
#include <string>

// What a match offer costs and pays, read from its lists for the game list's rows and the detail pop-up.
namespace game {

struct EntryFee {
    enum class Kind { Free, Cash, Diamond, Both, Ad, Unknown };

    static EntryFee Of(const MSGGameData& offer);

    Kind kind = Kind::Free;
    int cash = 0; ///< cents, of cash or bonus cash
    int diamond = 0;
};

/// Cash or bonus cash.
bool IsCash(const MSGUnit& amount);
/// Cash with its "$", anything else as a plain number.
std::string AmountText(const MSGUnit& amount);
/// The prize pool, or else the winner's prize.
std::optional<MSGUnit> HeadlinePrize(const MSGGameData& offer);
std::optional<MSGUnit> PrizeOfRank(const MSGGameData& offer, int rank);

} // namespace game

#pragma once

// Everything that chance decides about a match. It is all fixed when the match begins: the opponents' scores never
// depend on the player's.

#include "server/records/Record.h"

#include <string>
#include <vector>

namespace localserver {

/// A simulated player. Times count from the player's submission; 0 means "already".
struct Opponent {
    std::string name;
    int score = 0;
    int finishesAfterSeconds = 0;
    int joinsAfterSeconds = 0; ///< Until then the place is open.
    int skinId = 0;
    KESTROVA_RECORD(name, score, finishesAfterSeconds, joinsAfterSeconds, skinId)
};

struct Deal {
    std::vector<int> card; ///< 25 values, column by column, -1 in the centre.
    std::vector<int> calls;
    std::vector<Opponent> opponents;
    KESTROVA_RECORD(card, calls, opponents)
};

} // namespace localserver

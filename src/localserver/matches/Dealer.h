#pragma once

// Deals cards, call orders and opponents. The deal follows from the seed and the match's number alone, so a restart
// with the same seed doesn't repeat earlier cards. LocalServer owns it.

#include "localserver/matches/Deal.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>

namespace localserver {

class Dealer {
public:
    explicit Dealer(std::uint64_t seed) : seed_(seed) {}

    /// Queues a chosen deal. What it leaves empty, missing opponents included, is dealt as usual.
    void Stack(Deal deal) { stacked_.push_back(std::move(deal)); }
    Deal Next(int matchNumber, int playerCount);

    /// The place of a name among the regulars, by which an opponent keeps its face from match to match.
    static int RegularNumber(std::string_view name);

private:
    std::uint64_t seed_;
    std::deque<Deal> stacked_;
};

} // namespace localserver

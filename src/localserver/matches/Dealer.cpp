#include "localserver/matches/Dealer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace localserver {
namespace {

using Random = std::mt19937_64;

constexpr int kCardSide = 5;
constexpr int kColumnNumbers = 15;
constexpr int kFreeCell = -1;
constexpr int kSkinCount = 8;

// A round has time for 19 calls. With the two tools, 10 to 12 hits give a careful player bingos in nearly every round
// and a full house now and then; more would make a full house routine.
constexpr int kRoundCalls = 19;
constexpr int kMinHits = 10;
constexpr int kMaxHits = 12;
constexpr int kMaxMissesInARow = 2;

// Daubing alone gives about 8,000, careful play 25,000 to 100,000, and an early full house 200,000.
constexpr double kMedianScore = 28'000;
constexpr double kScoreSpread = 0.75;
constexpr double kLowestScore = 4'000;
constexpr double kHighestScore = 220'000;

// Waits outlast the next round often enough for unclaimed prizes to pile up.
constexpr double kShareOfSlowMatches = 0.45;
constexpr int kMinWaitSeconds = 40;
constexpr int kMaxWaitSeconds = 300;

constexpr std::string_view kRegulars[] = {
    "LuckyLena", "DaubKing",  "Marisol",   "BingoBea", "Theo77",    "NanaJoy",  "QuickQuin", "Priya",  "OllieO",
    "SunnyDee",  "Kenji",     "RubyRow",   "BigMo",    "Ingrid",    "Dotty",    "FoxyFern",  "Mateo",  "CleoCat",
    "Amara",     "GrandpaAl", "PixiePam",  "Noor",     "JollyJack", "Hana22",   "ZiggyZ",    "Freya",  "MintyMax",
    "Tariq",     "BellaB",    "CosmoCarl", "Yuki",     "PeachyPat", "Santiago", "WinnieW",   "Odalys", "HappyHal"};

int Between(Random& random, int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
}

std::vector<int> Shuffled(Random& random, int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    std::ranges::shuffle(numbers, random);
    return numbers;
}

std::vector<int> DealCard(Random& random) {
    std::vector<int> card;
    for (int column = 0; column < kCardSide; ++column) {
        const auto numbers = Shuffled(random, column * kColumnNumbers + 1, kColumnNumbers);
        card.insert(card.end(), numbers.begin(), numbers.begin() + kCardSide);
    }
    card[card.size() / 2] = kFreeCell;
    return card;
}

/// Which of a round's calls are on the card. The first one is, and the player never sits idle for long.
std::vector<char> DealHits(Random& random) {
    std::vector<char> hits(kRoundCalls, false);
    std::fill_n(hits.begin(), Between(random, kMinHits, kMaxHits), true);
    do {
        std::shuffle(hits.begin() + 1, hits.end(), random);
    } while (std::search_n(hits.begin(), hits.end(), kMaxMissesInARow + 1, char{false}) != hits.end());
    return hits;
}

std::vector<int> DealCalls(Random& random, const std::vector<int>& card) {
    auto calls = Shuffled(random, 1, kCardSide * kColumnNumbers);
    auto call = calls.begin();
    for (const bool hit : DealHits(random)) {
        const auto fitting =
            std::find_if(call, calls.end(), [&](int number) { return (std::ranges::count(card, number) > 0) == hit; });
        if (fitting != calls.end()) std::iter_swap(call, fitting);
        ++call;
    }
    return calls;
}

Opponent DealOpponent(Random& random, std::string_view name, bool late) {
    const double score = std::lognormal_distribution(std::log(kMedianScore), kScoreSpread)(random);
    // Scores beyond the range are pulled just inside it, so that no two players tie on a limit.
    const int margin = Between(random, 0, 2'000);
    Opponent opponent{.name = std::string(name),
                      .score = static_cast<int>(std::clamp(score, kLowestScore + margin, kHighestScore - margin)),
                      .skinId = Between(random, 0, kSkinCount - 1)};
    if (late) opponent.finishesAfterSeconds = Between(random, kMinWaitSeconds, kMaxWaitSeconds);
    // Whoever finishes long after the player can't have been there at the start.
    constexpr int kLongestRoundSeconds = 180;
    opponent.joinsAfterSeconds = std::max(0, opponent.finishesAfterSeconds - kLongestRoundSeconds);
    return opponent;
}

void FillPlaces(Random& random, std::vector<Opponent>& opponents, int places, bool slow) {
    const int latePlayers = slow ? Between(random, 1, std::max(1, places / 2)) : 0;
    const auto regulars = Shuffled(random, 0, std::ssize(kRegulars));
    for (auto place = std::ssize(opponents); place < places; ++place)
        opponents.push_back(DealOpponent(random, kRegulars[regulars.at(place)], place >= places - latePlayers));
    opponents.resize(places);
}

} // namespace

Deal Dealer::Next(int matchNumber, int playerCount) {
    std::seed_seq seed{seed_, seed_ >> 32, static_cast<std::uint64_t>(matchNumber)};
    Random random(seed);

    Deal deal;
    if (!stacked_.empty()) {
        deal = std::move(stacked_.front());
        stacked_.pop_front();
    }
    if (deal.card.empty()) deal.card = DealCard(random);
    if (deal.calls.empty()) deal.calls = DealCalls(random, deal.card);
    // The very first match ends with a result, and chosen opponents alone decide when theirs ends.
    const bool slow =
        matchNumber > 1 && deal.opponents.empty() && std::bernoulli_distribution(kShareOfSlowMatches)(random);
    FillPlaces(random, deal.opponents, playerCount - 1, slow);
    return deal;
}

int Dealer::RegularNumber(std::string_view name) {
    return static_cast<int>(std::ranges::find(kRegulars, name) - std::begin(kRegulars));
}

} // namespace localserver

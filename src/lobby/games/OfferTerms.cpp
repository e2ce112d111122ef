/*
 * Reads an offer's raw fee and prize lists into the few values the lobby shows and charges.
 * EntryFee::Of gives both a kind, which picks the layout and the way in, and the amounts. The
 * prize functions return nothing when no reward fits, and callers must allow for that.
 */
#include "lobby/games/OfferTerms.h"

#include "app/text/NumberExpand.h"

#include <algorithm>

namespace game {

namespace {

EntryFee::Kind KindOf(const std::vector<MSGUnit>& fee) {
    using enum EntryFee::Kind;
    if (fee.empty()) return Free;
    // Two or more parts count as Both without a look at their units.
    if (fee.size() > 1) return Both;
    if (IsCash(fee[0])) return Cash;
    if (fee[0].unit == units::kDiamond) return Diamond;
    return fee[0].unit == units::kAds ? Ad : Unknown;
}

} // namespace

EntryFee EntryFee::Of(const MSGGameData& offer) {
    EntryFee fee{KindOf(offer.entryFee)};
    for (const MSGUnit& part : offer.entryFee) {
        // Parts are assigned and not added up. A list of 300 cents and 20 diamonds gives Both with
        // cash 300 and diamond 20; an ad fee leaves both at 0.
        if (IsCash(part)) fee.cash = part.number;
        if (part.unit == units::kDiamond) fee.diamond = part.number;
    }
    return fee;
}

bool IsCash(const MSGUnit& amount) {
    return amount.unit == units::kDollar || amount.unit == units::kBonusCash;
}

std::string AmountText(const MSGUnit& amount) {
    return IsCash(amount) ? NumberExpand::ToCash(amount.number) : NumberExpand::SelfString(amount.number);
}

std::optional<MSGUnit> HeadlinePrize(const MSGGameData& offer) {
    if (!offer.prizePool.rewards.empty()) return offer.prizePool.rewards.front();
    const auto first = std::ranges::find(offer.rewardDatas, 1, &MSGReward::rank);
    if (first == offer.rewardDatas.end() || first->rewards.empty()) return std::nullopt;
    return first->rewards.front();
}

std::optional<MSGUnit> PrizeOfRank(const MSGGameData& offer, int rank) {
    std::optional<MSGUnit> prize;
    // The loop runs to the end, so if a rank is listed twice the later entry with rewards wins.
    for (const MSGReward& reward : offer.rewardDatas)
        if (reward.rank == rank && !reward.rewards.empty()) prize = reward.rewards.front();
    return prize;
}

} // namespace game

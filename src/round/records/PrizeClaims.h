#pragma once

#include "app/GameZone.h"

/// Claims the prizes of finished matches, for whichever store keeps them.
namespace game::PrizeClaims {

/// The type of every report about a match; its name is the match's sequence id.
inline constexpr auto kRoundReward = "RoundReward";

struct Prize {
    std::string seqId;
    AssetAmounts amounts;
};

/// Hears of each prize that the server has accepted.
using Claimed = std::function<void(const std::string& seqId)>;

/// Behind the spinner, and then the prize flies to the top bar. After a failure it is still there to claim.
void ClaimOne(const Prize& prize, Claimed claimed);

/// One after the other, without their experience; then the pop-up shows what they came to, and `completion` runs. A
/// report that got no answer goes again; one that is rejected ends the run.
void ClaimAll(std::vector<Prize> prizes, Claimed claimed, engine::Action completion);

} // namespace game::PrizeClaims

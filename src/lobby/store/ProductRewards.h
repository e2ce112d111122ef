#pragma once

#include "engine/scene/Node.h"
#include "server/records/CatalogueRecords.h"

namespace game {

/// Writes what a product grants into the "Value" texts of the children "Cash", "Bonus" and "Diamond", and hides those
/// of which it grants nothing.
void ShowProductRewards(const engine::Node& rewards, const MSGStoreProductData& product);

/// Celebrates a product's rewards, which the server has credited: a row in the cash history under `from`, and the
/// flies.
void ReceiveProductRewards(const std::string& from, const MSGStoreRewardData& reward);

} // namespace game

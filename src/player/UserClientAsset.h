#pragma once

#include "app/util/Saturate.h"

namespace game {

/// One counter of the wallet: cents, or a number of diamonds.
class UserClientAsset {
public:
    int Value() const { return asset_; }
    void Set(int value) { asset_ = value; }
    void Change(int value) { asset_ = SaturatingSum(asset_, value); }
    bool Enough(int value) const { return asset_ >= value; }

private:
    int asset_ = 0;
};

} // namespace game

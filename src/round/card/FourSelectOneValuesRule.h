#pragma once

#include <array>
#include <vector>

namespace game {

/// The numbers that the golden ball offers; -1 where there is none.
using FourValues = std::array<int, 4>;

/// The card's values that are not yet daubed. They tell when the card is full, and the golden ball draws from them.
/// The card owns it.
class FourSelectOneValuesRule {
public:
    void Clear() { notCompletedValues_.clear(); }
    void Add(int value) { notCompletedValues_.push_back(value); }
    /// True when no value is left.
    bool RemoveValue(int value);
    /// Four at random, or all that are left in card order.
    FourValues GetSelectionValues() const;

private:
    std::vector<int> notCompletedValues_;
};

/// Draws up to `count` of the values, each at most once.
std::vector<int> RandomValues(std::vector<int> values, int count);

} // namespace game

/*
 * Keeps the values still open on the card and draws from them at random. The card refills the list
 * for each round and removes a value per daub, until RemoveValue reports that none is left.
 */
#include "round/card/FourSelectOneValuesRule.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace game {

bool FourSelectOneValuesRule::RemoveValue(int value) {
    // A value that isn't in the list changes nothing, and the answer still tells whether the list
    // is empty.
    if (const auto found = std::ranges::find(notCompletedValues_, value); found != notCompletedValues_.end())
        notCompletedValues_.erase(found);
    return notCompletedValues_.empty();
}

FourValues FourSelectOneValuesRule::GetSelectionValues() const {
    FourValues choice{-1, -1, -1, -1};
    // With four or fewer left there is nothing to choose: 7, 12 and 40 give 7, 12, 40, -1.
    const bool few = notCompletedValues_.size() <= choice.size();
    std::ranges::copy(few ? notCompletedValues_ : RandomValues(notCompletedValues_, int(choice.size())),
                      choice.begin());
    return choice;
}

// The values come by value, so taking the drawn ones out leaves the caller's list whole. The draw
// ends early when they run out.
std::vector<int> RandomValues(std::vector<int> values, int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !values.empty()) {
        const auto pick = values.begin() + engine::Random::Get().Range(0, int(values.size()));
        drawn.push_back(*pick);
        values.erase(pick);
    }
    return drawn;
}

} // namespace game

/*
 * Keeps a stack of destroy functions, one pushed for each state that is made, and runs them from
 * the back.
 */
#include "engine/core/Process.h"

#include <vector>

namespace engine {

namespace {
std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}
} // namespace

void Process::AtReset(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void Process::Reset() {
    auto& destructors = Destructors();
    while (!destructors.empty()) {
        const auto destroy = destructors.back();
        // Popped before the call, since a destructor may make new state and push onto this list;
        // the loop then destroys that too.
        destructors.pop_back();
        destroy();
    }
}

} // namespace engine

#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A named value that goes with an event to an outside service.
struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

using EventParameters = std::vector<EventParameter>;

} // namespace engine

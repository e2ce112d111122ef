#pragma once

#include "assetbuilder/support/Xml.h"

namespace assetbuilder {

/// One round of a <repeat>.
struct Repetition {
    Parameters parameters;
    float x = 0; ///< how far its nodes are moved
    float y = 0;
};

std::vector<Repetition> Repetitions(Parameters attributes, const std::string& at, Diagnostics& errors);

} // namespace assetbuilder

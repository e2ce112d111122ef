#pragma once

#include "assetbuilder/support/Diagnostics.h"

#include <functional>

namespace assetbuilder {

struct Job {
    std::string at; ///< the source to blame if it throws
    std::function<void()> run;
};

/// Runs the jobs on all cores and waits for them.
void RunAll(const std::vector<Job>& jobs, Diagnostics& errors);

} // namespace assetbuilder

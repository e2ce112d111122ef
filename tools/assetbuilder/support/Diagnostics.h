#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetbuilder {

/// Thrown by a job that knows better than its starter which line is at fault.
struct SourceError : std::runtime_error {
    SourceError(std::string place, const std::string& message) : runtime_error(message), at(std::move(place)) {}

    std::string at;
};

/// Gathers what is wrong with the sources, each thing once. Safe on any thread.
class Diagnostics {
public:
    /// `at` is "file:line".
    void Add(const std::string& at, const std::string& message) {
        const std::scoped_lock lock(mutex_);
        errors_.insert(at + ": " + message);
    }

    bool Empty() const { return errors_.empty(); }
    std::vector<std::string> All() const { return {errors_.begin(), errors_.end()}; }

private:
    std::mutex mutex_;
    std::set<std::string> errors_;
};

} // namespace assetbuilder

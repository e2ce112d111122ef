#pragma once

#include "server/records/Json.h"

#include <algorithm>
#include <set>

namespace game {

/// Sequence ids of matches, each once, as they are stored: a JSON array.
class SeqIdList {
public:
    /// What is unreadable counts as empty.
    void Read(std::string_view json) {
        ids_ = FromJson<std::vector<std::string>>(json).value_or(std::vector<std::string>());
    }
    std::string Json() const { return ToJson(ids_); }

    bool Contains(const std::string& id) const { return std::ranges::count(ids_, id) > 0; }
    /// These answer whether anything changed.
    bool Add(const std::string& id) {
        if (Contains(id)) return false;
        ids_.push_back(id);
        return true;
    }
    bool Remove(const std::string& id) { return std::erase(ids_, id) > 0; }

    /// Keeps the last copy of each id that is among `known`, and returns what it dropped.
    std::vector<std::string> Prune(std::set<std::string> known) {
        std::vector<std::string> dropped;
        for (std::size_t i = ids_.size(); i-- > 0;) {
            if (known.erase(ids_[i]) > 0) continue;
            dropped.push_back(ids_[i]);
            ids_.erase(ids_.begin() + std::ptrdiff_t(i));
        }
        return dropped;
    }

private:
    std::vector<std::string> ids_;
};

} // namespace game

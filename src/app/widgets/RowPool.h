#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A row that is no more than its node.
struct PlainRow {
    explicit PlainRow(engine::Node copy) : node(std::move(copy)) {}

    engine::Node node;
};

/// The rows of a list: copies of one template, each with a `Row` made from its node, reused last in, first out. A
/// row's address stays the same until the pool is bound again or destroyed.
template<class Row = PlainRow>
class RowPool {
public:
    /// Forgets the rows of an earlier panel. Unused rows wait, hidden, under `poolParent` if there is one.
    void Bind(const engine::Node& rowTemplate, const engine::Node& poolParent = {}) {
        for (const Entry& entry : entries_) entry.node.Destroy();
        entries_.clear();
        used_.clear();
        idle_.clear();
        template_ = rowTemplate;
        poolParent_ = poolParent;
    }

    /// A row, shown, at the end of `parent`'s children.
    Row& Take(const engine::Node& parent) {
        if (idle_.empty()) {
            const engine::Node node = template_.Clone(parent);
            idle_.push_back(entries_.emplace_back(Entry{node, std::make_unique<Row>(node)}).row.get());
        }
        Row& row = *used_.emplace_back(idle_.back());
        idle_.pop_back();
        NodeOf(row).SetParent(parent, false);
        NodeOf(row).Show();
        return row;
    }

    void Return(Row& row) {
        if (std::erase(used_, &row) == 0) return;
        NodeOf(row).Hide();
        NodeOf(row).SetParent(poolParent_, false);
        idle_.push_back(&row);
    }

    void ReturnAll() {
        while (!used_.empty()) Return(*used_.front());
    }

    /// In the order taken.
    const std::vector<Row*>& Used() const { return used_; }

private:
    struct Entry {
        engine::Node node;
        std::unique_ptr<Row> row;
    };

    const engine::Node& NodeOf(const Row& row) const {
        return std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.row.get() == &row; })->node;
    }

    engine::Node template_;
    engine::Node poolParent_;
    std::vector<Entry> entries_;
    std::vector<Row*> used_;
    std::vector<Row*> idle_;
};

} // namespace game

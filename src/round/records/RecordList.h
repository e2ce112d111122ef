#pragma once

#include "app/widgets/RowPool.h"
#include "round/records/HallRecordUIItem.h"

namespace game {

class PointTipItem;

/// A lobby page that lists matches: the ongoing ones above the completed, with a red dot on its tab and a collect-all
/// button while a prize is waiting. The records page and the results page each own one.
class RecordList {
public:
    /// `rootTip` belongs to the lobby, which outlives this.
    void Init(const engine::Node& root, PointTipItem& rootTip, engine::Action collectAll);
    /// Once the lobby has fitted the page to the screen.
    void Start() { collectBasePos_ = collectAll_.Position(); }
    void Build(const std::vector<RecordRow>& ongoing, const std::vector<RecordRow>& completed);

private:
    /// Places a section from its title's height down, and returns the height of its last row.
    float AddSection(const char* title, const std::vector<RecordRow>& rows, float y);
    void ShowCollectAll() const;

    engine::Node root_;
    engine::Node viewParent_;
    engine::Node collectAll_;
    engine::Vec2 collectBasePos_{0};
    RowPool<HallRecordUIItem> rows_;
    PointTipItem* pointRootTip_ = nullptr;
};

} // namespace game

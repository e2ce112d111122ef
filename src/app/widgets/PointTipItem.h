#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace game {

/// A red dot that shows while any of the things registered with it has news. A dot may itself be such a thing to a
/// parent dot, which must outlive it.
class PointTipItem {
public:
    /// A new id, for a dot or for something to register with one.
    static int GetID();

    void Awake(const engine::Node& tipPoint);
    void InitSuper(PointTipItem& superItem);
    void AddChildId(int id) { tipStatuesDic_.try_emplace(id, false); }
    /// Ignores an id that isn't registered.
    void PointTipChange(int id, bool show);
    void Clear();
    void SetVisible(bool visible) const { thisTipObj_.SetActive(visible); }

private:
    engine::Node thisTipObj_;
    int thisTipId_ = 0;
    std::map<int, bool> tipStatuesDic_;
    PointTipItem* superTipItem_ = nullptr;
};

} // namespace game

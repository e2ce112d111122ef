#pragma once

#include "round/records/RecordList.h"

namespace game {

/// The lobby's records page: the matches of `GameRecordDataManager`. The lobby owns it.
class HallRecordUICtrl : public engine::Tracked {
public:
    void Init(const engine::Node& root, PointTipItem& rootTip);
    void Start();
    void ReUI();

private:
    RecordList list_;
};

} // namespace game

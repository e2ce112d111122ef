#pragma once

#include "round/records/RecordList.h"

namespace game {

struct GameResultData;

/// A page like the records page, for the matches that `ResultDataManager` keeps on the device. It asks the server how
/// the ongoing ones stand. The lobby doesn't open it.
class HallResultUICtrl : public engine::Tracked {
public:
    void Init(const engine::Node& root, PointTipItem& rootTip);
    void Start();
    void ReUI();

private:
    std::optional<RecordRow> RowOf(GameResultData& match, bool isWait);
    void ShowDetail(const GameResultData& match);
    void SecondUpdate();
    void CurUpdate();

    RecordList list_;
    bool curUpdateEnable_ = true; // no refresh is under way
    int curTimeNow_ = 0;
    int comTimeNow_ = 0;
};

} // namespace game

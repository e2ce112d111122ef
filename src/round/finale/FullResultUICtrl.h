#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "round/finale/FullResultScoreItem.h"

namespace game {

/// The bonus for a full card: a fixed sum and one for the time left, each times the multiplier.
class FullResultUICtrl : public engine::Singleton<FullResultUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// Calls back with the whole bonus when it closes.
    void Show(float leftTime, int gameMultiple, std::function<void(int)> call);
    void Update(float deltaTime);
    void Visible(bool visible) const { popup_.Panel().SetActive(visible); }

private:
    void ForceScoreEnd(int forceAdd);
    void TimeScoreEnd(int timeAdd);
    void Close();

    Popup popup_;
    FullResultScoreItem forceScoreItem_;
    FullResultScoreItem timeScoreItem_;
    int finalAddScore_ = 0;
    engine::OneShot<int> closeCall_;
};

} // namespace game

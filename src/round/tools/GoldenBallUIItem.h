#pragma once

#include "round/tools/Liftable.h"

namespace game {

/// One of the four balls of the golden ball's offer.
class GoldenBallUIItem : public Liftable {
public:
    void Init(const engine::Node& node);
    void SetValue(int value);
    void SetBtnEnable(bool enable) { btnEnable_ = enable; }
    void SetVisible(bool visible) const { GetNode().SetActive(visible); }

    std::function<void(int)> ClickCall;

private:
    void Click();

    int value_ = 0;
    bool btnEnable_ = true;
};

} // namespace game

#pragma once

#include "engine/core/OneShot.h"
#include "round/score/Charge.h"
#include "round/tools/Liftable.h"

namespace game {

enum class ProgressBtnType {
    FourSelectOne, ///< the golden ball
    SelfSelect     ///< the wild ball
};

/// A tool's button. Calls and bingos charge it, and a tap on it when full spends the charge. `GameManager` owns both.
class GameProgressBtn : public Liftable {
public:
    void Init(const engine::Node& button, ProgressBtnType type, int cmnAdd, int bingoAdd);
    /// `moreBg` is the template of a backdrop, if the skin has one.
    void UpdateSkin(engine::Vec2 localPos, const engine::Node& moreBg);
    void Ready();
    void End() const { SetInteractable(false); }
    void AddBtnProgress(bool isBingo) { charge_.Add(isBingo ? bingoAdd_ : cmnAdd_); }
    void Update(float deltaTime);
    void SetParentToThis(const engine::Node& node) const { node.SetParent(GetNode()); }

    engine::Action ClickCall;

private:
    void ShowCharge() const;
    void TellGuide() const;
    void Click();

    ProgressBtnType thisType_{};
    int cmnAdd_ = 0;
    int bingoAdd_ = 0;
    Charge charge_;
    engine::Node moreBgUI_;
};

} // namespace game

#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

namespace game {

/// What the cash fly and the diamond fly share: an overlay that shows an amount and sends its icons, one after
/// another, into the lobby's top bar. A subclass says how one icon flies.
class RewardFly {
public:
    void Init(const engine::Node& panel);
    /// The lobby's dimming mask, which lies under its top bar.
    void SetMask(const engine::Node& mask) { mask_ = mask; }
    /// Aims at the top bar's icon.
    void Start(const engine::Node& iconInTop) const;
    /// While it runs, another reward is added to the amount. Every `call` runs, in order, once the overlay has closed.
    void Show(int amount, engine::Action call = {});
    bool IsShowing() const { return isShowing_ && panel_; }

protected:
    explicit RewardFly(int count) : count_(count) {}
    ~RewardFly() = default;

    virtual std::string AmountText(int amount) const = 0;
    virtual void PlayShowSound() const = 0;
    /// Shows the icon and sends it on its way, which ends in `FlyIn`.
    virtual void Launch(int idx, const engine::Node& item) = 0;
    virtual void PlayCollectSound() const = 0;
    virtual void UpdateTopBar() const = 0;

    void FlyIn(int idx, float endScale);

private:
    engine::Node Item(int idx) const { return panel_.Require(std::to_string(idx)); }
    void DoAnimation();
    void Land(int idx);
    void PreClose();
    void Close();

    int count_;
    engine::Node panel_;
    engine::Node mask_;
    engine::Node target_;
    engine::Node banner_;
    engine::OneShot<> closeCall_;
    int showing_ = 0;
    int counted_ = 0; // how much of that the top bar shows
    bool isShowing_ = false;
};

} // namespace game

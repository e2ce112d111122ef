#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lines up its node's active children along one axis, while enabled, and gives the node their length. The work is
/// put off until a rectangle is next read or drawn.
class LinearLayout : public Component {
public:
    LinearLayout() = default;

    void Invalidate();
    /// Does the work of every layout that has some.
    static void SettleAll();

    void Configure(Attributes& attributes) override;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    bool Ticks() const override { return false; }
    void Awake() override;
    void OnRunningChanged() override { Invalidate(); }
    void Arrange() const;

    bool vertical_ = true;
    float spacing_ = 0;
    Vec2 padding_{0}; // before and after
    bool pending_ = false;
};

/// From the top down.
class VerticalLayout : public LinearLayout {};

/// From the left.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

} // namespace engine

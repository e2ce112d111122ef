#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes a root node, and all under it, drawn and tappable. On the screen it is also the scaler: it fills the
/// screen, with units chosen so that the reference size fits across, down or in between.
class Canvas : public Component {
public:
    enum class Space {
        Screen,
        World,  ///< seen through the main camera
        Capture ///< laid out as on the screen, but seen only by a camera of its own
    };

    Space GetSpace() const { return space_; }
    /// Higher orders draw on top.
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }
    /// 0 matches the reference's width, 1 its height.
    void SetMatch(float match) { match_ = match; }
    /// Screen pixels to one unit.
    float ScaleFactor() const;

    bool CoversScreen() const { return space_ != Space::World; }
    Rect CoveringRect() const;
    Transform CoveringTransform() const;
    Transform WorldToScreen() const;

    void Configure(Attributes& attributes) override;

private:
    bool Ticks() const override { return false; }

    Space space_ = Space::Screen;
    int order_ = 0;
    Vec2 reference_{1242, 2208};
    float match_ = 0;
};

} // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// What a node shows, in one colour that multiplies it. A node has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    void Configure(Attributes& attributes) override;
    /// `rect` is the node's own rectangle. Changes nothing that the game can see.
    virtual void Draw(Painter& /*painter*/, const Rect& /*rect*/) const {}

protected:
    bool Ticks() const override { return false; }
    /// Adds light to what lies behind instead of covering it.
    bool Additive() const { return additive_; }

private:
    Color color_;
    bool additive_ = false;
};

} // namespace engine

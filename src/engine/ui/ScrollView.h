#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Moves its content within the content's parent, the viewport: by dragging, with inertia and a springy end, and by
/// the wheel. Content that is shorter than the viewport rests at its start.
class ScrollView : public Component {
public:
    Node Content() const { return GetNode().Find(contentPath_); }
    /// How far the content has moved from its start, the top or the left.
    float Offset() const;
    float MaxOffset() const;
    /// At once, kept within the ends.
    void ScrollTo(float offset);

    void Configure(Attributes& attributes) override;

    // Called by `Input`, with points of the screen.
    void Grab();
    void Drag(Vec2 from, Vec2 to);
    void Drop();
    void Wheel(float steps);

private:
    void Awake() override;
    void Animate(float seconds) override;
    void OnRunningChanged() override;
    void MoveBy(float step);
    float Overshoot() const;

    std::string contentPath_ = "Viewport/Content";
    bool horizontal_ = false;
    bool held_ = false;
    float dragged_ = 0; // in this frame
    float velocity_ = 0;
    float wheelLeft_ = 0;
};

} // namespace engine

#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

namespace engine {

class Control;
class InputField;
class ScrollView;

/// Turns the first finger and the keyboard into presses, clicks, scrolling and typing. Owned by `Input`.
class UiInput {
public:
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    /// Ends the press without a click.
    void Cancel();

    /// Ends the edit of the field that had the keyboard; a dead handle leaves it with nobody.
    void Focus(const Ref<InputField>& field);
    Ref<InputField> Focused() const { return focused_; }
    void HandleKey(const KeyEvent& event);
    void DropFocusIfUnusable();

private:
    Ref<InputField> NextField(int step) const;

    Ref<Control> pressed_;
    Ref<ScrollView> scrolled_;
    Ref<InputField> focused_;
    Vec2 start_{0};
    Vec2 last_{0};
    bool dragging_ = false;
};

} // namespace engine

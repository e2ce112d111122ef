#pragma once

#include "engine/core/Service.h"
#include "engine/input/UiInput.h"

#include <optional>
#include <span>

namespace engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    long finger = 0;
    Vec2 position{0};
    Phase phase = Phase::Began;
};

/// Takes the platform's events, hands them to the UI at the start of each frame, and answers what the fingers and
/// keys did in this frame, whatever the UI made of it. Positions are screen pixels from the bottom left. Owned by the
/// engine.
class Input : public Service<Input> {
public:
    void Push(InputEvent event) { queue_.push_back(std::move(event)); }

    /// The pointer is the first finger down.
    bool PointerDown() const { return pointerDown_; }
    bool PointerHeld() const { return pointerFinger_.has_value(); }
    bool PointerUp() const { return pointerUp_; }
    Vec2 PointerPosition() const { return pointer_; }

    /// A finger that has lifted is among them for that one frame.
    std::span<const Touch> Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    /// While off, only the first finger counts. While on, the wheel pinches where it has nothing to scroll.
    void SetMultiTouch(bool on) { multiTouch_ = on; }
    bool MultiTouch() const { return multiTouch_; }

    /// Never for a key that an input field took.
    bool KeyDown(Key key) const { return (keysDown_ >> static_cast<int>(key) & 1) != 0; }

    /// The node of the button or field that a tap there would click or focus.
    Node TapTarget(Vec2 point) const;
    Ref<InputField> FocusedField() const { return ui_.Focused(); }
    void Focus(const Ref<InputField>& field) { ui_.Focus(field); }

    void BeginFrame();

private:
    /// Two fingers that the wheel stands in for.
    struct Pinch {
        Vec2 centre{0};
        float gap = 0;
        int framesLeft = 0;
        bool spreading = false;
        bool landing = false; ///< its first finger is down, alone, for one frame
    };

    void Handle(const TouchEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const FocusLostEvent& event);
    void AdvancePinch();

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> handling_;
    UiInput ui_;
    std::vector<Touch> touches_;
    std::optional<long> pointerFinger_;
    Vec2 pointer_{0};
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool multiTouch_ = false;
    unsigned keysDown_ = 0;
    Pinch pinch_;
};

} // namespace engine

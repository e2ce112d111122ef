#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// Gives way under the finger, and is clicked when the finger leaves it without having dragged.
class Button : public Control {
public:
    /// All listeners run, in the order added, even if the first disables the button.
    Event<> onClick;

    void Configure(Attributes& attributes) override;
    void Press(Vec2 point) override;
    void Release() override { pressed_ = false; }
    void Click() override { onClick(); }

protected:
    /// Draws what gives way under the finger at this scale of its own; layout and taps don't see it.
    void ShowPressedScale(float scale) const;
    float ShownPressedScale() const;
    /// Off, and shown so by a sprite of its own.
    bool ShowsDisabledSprite() const;

    void Animate(float seconds) override;
    void OnRunningChanged() override;
    void ShowInteractable() override;

private:
    void ShowDepth(float depth);

    Sprite disabledSprite_;
    Sprite enabledSprite_;
    std::string pressTarget_; // the path of what gives way, for a button that lies unseen over its looks
    float pressedScale_ = 0.94f;
    bool pressed_ = false;
    float depth_ = 0;
};

/// Adds a listener to the button at `path` under `node`, or on `node` itself for an empty path.
Ref<Button> OnClick(const Node& node, std::string_view path, Delegate<> listener);

template<class T, class Method>
Ref<Button> OnClick(const Node& node, std::string_view path, T* object, Method method) {
    return OnClick(node, path, Delegate<>(object, method));
}

} // namespace engine

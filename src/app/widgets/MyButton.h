#pragma once

#include "engine/ui/Button.h"

#include <optional>

namespace game {

/// A button that sounds its click as soon as it is pressed, and shrinks for a moment. In a layout it is a component
/// of an image: the shared button looks are made of it. One whose listener plays a sound of its own is told
/// `click="false"`. While it shows its disabled sprite, its `label` takes the `disabled-outline` colour.
class MyButton : public engine::Button {
public:
    void Configure(engine::Attributes& attributes) override;
    void Press(engine::Vec2 point) override;

private:
    void Animate(float seconds) override;
    void OnRunningChanged() override;
    void ShowInteractable() override;
    void DoBtnScale();
    void ShowLabel();

    bool click_ = true;
    std::string label_;
    std::optional<engine::Color> disabledOutline_;
    std::optional<engine::Color> enabledOutline_;
    // The shrink and the way back, from where the last press found it.
    float shrinkFrom_ = 1;
    float pressSeconds_ = 1;
};

} // namespace game

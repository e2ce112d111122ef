#pragma once

#include "engine/ui/Button.h"

namespace game {

/// A button that sounds its click as soon as it is pressed, and shrinks for a moment. In a layout it is a component
/// of an image.
class MyButton : public engine::Button {
public:
    MyButton() { SetPressedScale(1); }

    void Press(engine::Vec2 point) override;

private:
    void DoBtnScale() const;
};

} // namespace game

#include "app/widgets/MyButton.h"

#include "app/sound/SoundManager.h"
#include "engine/animation/Tween.h"

namespace game {

using namespace engine;

void MyButton::Press(Vec2 point) {
    Button::Press(point);
    SoundManager::GetInstance().PlayUIBtnClick();
    DoBtnScale();
}

void MyButton::DoBtnScale() const {
    constexpr float kSeconds = 0.1f;
    const Node node = GetNode();
    Tween::KillAll(node);
    Tween::Scale(node, 0.95f, kSeconds).Then([node] { Tween::Scale(node, 1, kSeconds); });
}

} // namespace game

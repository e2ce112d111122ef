#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The celebration of a full card: it plays the current skin's own panel, and then closes itself.
class FullHouseUICtrl : public engine::Singleton<FullHouseUICtrl> {
public:
    void Init(const engine::Node& panel);
    void UpdateSkin();
    /// `call` runs when the celebration closes.
    void Show(engine::Action call);

    /// Skin 0's is conducted by the card, which moves its cells in step with the icon.
    void Skin0Animation(float target, bool ani, float time) const;
    /// Those of skins 1 to 7 run by themselves.
    void SkinAnimation(int skinIdx);
    void ShowEffect(float seconds);

private:
    void Skin2Animation();
    void Skin3Animation();
    void Skin6Animation();
    void PlayFigureThenClose(std::string_view path);
    void AutoClose(float seconds);
    void Close();

    engine::Node thisGo_;
    engine::Node skinGo_;
    engine::OneShot<> closeCall_;
};

} // namespace game

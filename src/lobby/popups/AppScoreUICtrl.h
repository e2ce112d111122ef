#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// Asks the player, once, for one to five stars. Five lead on to the app's store page.
class AppScoreUICtrl : public engine::Singleton<AppScoreUICtrl> {
public:
    static constexpr int MAX = 5;

    void Init(const engine::Node& panel);
    /// `call` runs when the pop-up closes.
    void Show(engine::Action call);

private:
    void SetStars(int stars);
    void ClickStars(int starIdx);
    void ClickOK();

    Popup popup_;
    engine::Node content_;
    engine::OneShot<> closeCall_;
    int userStars_ = -1;
};

} // namespace game

#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// The pop-up that hands over the gift for coming back.
class WelcomeBackUICtrl : public engine::Singleton<WelcomeBackUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// `call` runs once the diamonds have flown, or at once when no gift is due.
    void Show(engine::Action call);
    void ClickOK();
    /// Leaves without the gift. Its button shows only after a claim has failed.
    void ClickClose();
    void Close() const { popup_.Hide(); }

private:
    Popup popup_;
    engine::Node closeBtn_;
    int rewardCount_ = 0;
    engine::OneShot<> closeCall_;
};

} // namespace game

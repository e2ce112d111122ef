#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// The rules of a match in brief, over the detail pop-up.
class HallGameHelpUICtrl : public engine::Singleton<HallGameHelpUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show() const;

private:
    void ClickClose() const;

    Popup popup_;
};

} // namespace game

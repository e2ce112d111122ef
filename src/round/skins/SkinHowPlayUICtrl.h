#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// A skin's own how-to-play page, shown before its first rounds.
class SkinHowPlayUICtrl : public engine::Singleton<SkinHowPlayUICtrl> {
public:
    void Init(const engine::Node& panel) { popup_.Bind(panel); }
    /// Calls back when the page is closed, or at once when none is due.
    void Show(engine::Action call);
    void SetVisible(bool visible) const { popup_.Panel().SetActive(visible); }

private:
    void ClickClose();

    Popup popup_;
    engine::Node page_;
    engine::OneShot<> closeCall_;
};

} // namespace game

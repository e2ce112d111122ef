#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The spinner that blocks all input. Calls aren't counted: one `Close` hides it, whoever showed it.
class TipLoadingUICtrl : public engine::Singleton<TipLoadingUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show();
    /// Blocks input and shows nothing.
    void ShowEmpty();
    void ShowAutoClose(float seconds);
    void Close();
    void Visible(bool visible) const { thisUI_.SetActive(visible); }
    bool IsShowing() const { return thisUI_.IsActive(); }

private:
    void SetSpinning(bool spinning);
    void Update();

    engine::Node thisUI_;
    engine::Node icon_;
};

} // namespace game

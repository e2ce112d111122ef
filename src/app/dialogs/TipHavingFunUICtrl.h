#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// A plain five-star rating dialog, for the layout "HavingFun". The lobby has a pop-up of its own for this.
class TipHavingFunUICtrl : public engine::Singleton<TipHavingFunUICtrl> {
public:
    void InitUI(const engine::Node& panel);
    void Show(engine::Action call);
    void Close();
    void Hide() const { popup_.Hide(); }

private:
    void ClickStars(int starIdx);
    void ClickOK();
    void SetStars(int stars);

    Popup popup_;
    engine::Node content_;
    engine::OneShot<> closeCall_;
    int userStars_ = -1;
};

} // namespace game

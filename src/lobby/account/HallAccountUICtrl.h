#pragma once

#include "lobby/account/HallAccountSignItem.h"

namespace game {

/// The lobby's account page: picture, name and id, and under them either an invitation to register or the registered
/// player's money. `HallUICtrl` owns it.
class HallAccountUICtrl {
public:
    void Init(const engine::Node& page);
    void Start();
    void UIUpdate() { Start(); }
    void UpdateCash() const { signItem_.UpdateCash(); }

private:
    void ClickEdit() const;
    void ClickSignIn() const;
    void ClickRegister() const;

    engine::Node top_;
    engine::Node notSignItem_;
    HallAccountSignItem signItem_;
};

} // namespace game

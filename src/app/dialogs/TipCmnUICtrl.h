#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// The message dialog with one button, which is also the prompt to re-submit. A new message replaces the open one
/// and its callback. Once the server has ended the session it takes no more.
class TipCmnUICtrl : public engine::Singleton<TipCmnUICtrl> {
public:
    /// A message that the last scene left unanswered opens again on the new panel.
    void Init(const engine::Node& panel);
    void Show(std::string_view tipMsg, engine::Action call = {});
    void ReSubmitShow(engine::Action call);
    /// Without calling back.
    void Close() { Visible(false); }
    void Visible(bool visible);
    bool IsShowing() const { return popup_.IsShowing(); }

private:
    struct Wording {
        std::string message;
        std::string button;
        float buttonFontSize = 0;
    };

    void Open(Wording wording, engine::Action call);
    void StartShow();
    void UpdateUI() const;
    void Click();

    Popup popup_;
    Wording wording_;
    bool unanswered_ = false;
    engine::OneShot<> clickCall_;
};

} // namespace game

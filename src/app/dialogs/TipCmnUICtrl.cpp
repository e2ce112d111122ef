/*
 * Shows a one-button dialog in two wordings that share one path: Show and ReSubmitShow go through
 * Open, which stores wording and callback, and StartShow, which fills and opens the panel. The
 * wording and unanswered_ are kept apart from the panel, so Init can fill a new panel with a
 * pending message.
 */
#include "app/dialogs/TipCmnUICtrl.h"

#include "app/GameZone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {
constexpr auto CmnBtnTitle = "OK";
constexpr float CmnBtnTitleFontSize = 93;
constexpr auto ReSubmitTip = "You are disconnected,\nplease check your network connection and re-submit.";
constexpr auto ReSubmitBtnTitle = "Re-Submit";
constexpr float ReSubmitBtnTitleFontSize = 72;
} // namespace

void TipCmnUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    OnClick(panel, "Content/OKBtn", this, &TipCmnUICtrl::Click);
    if (unanswered_) StartShow();
}

void TipCmnUICtrl::Show(std::string_view tipMsg, Action call) {
    Open({std::string(tipMsg), CmnBtnTitle, CmnBtnTitleFontSize}, std::move(call));
}

void TipCmnUICtrl::ReSubmitShow(Action call) {
    Open({ReSubmitTip, ReSubmitBtnTitle, ReSubmitBtnTitleFontSize}, std::move(call));
}

void TipCmnUICtrl::Open(Wording wording, Action call) {
    // Returns before anything is stored, so the callback given here is dropped, not run.
    if (GameZone::Instance().outGame) return;
    wording_ = std::move(wording);
    clickCall_ = std::move(call);
    StartShow();
}

void TipCmnUICtrl::StartShow() {
    unanswered_ = true;
    UpdateUI();
    popup_.Open();
}

void TipCmnUICtrl::UpdateUI() const {
    popup_.Panel().Require<Text>("Content/Msg")->SetText(wording_.message);
    const auto title = popup_.Panel().Require<Text>("Content/OKBtn/BtnTitle");
    title->SetText(wording_.button);
    title->SetFontSize(wording_.buttonFontSize);
}

void TipCmnUICtrl::Visible(bool visible) {
    unanswered_ = visible;
    popup_.Panel().SetActive(visible);
}

void TipCmnUICtrl::Click() {
    // Closing comes first because the callback may show another message, which a later Close would
    // hide and mark as answered.
    Close();
    clickCall_();
}

} // namespace game

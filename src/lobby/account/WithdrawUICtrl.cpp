/*
 * Prices a withdrawal while the player fills in the form, and sends it on Next. Ending an edit of
 * the amount replaces `quote_`; that and the account field together decide whether Next can be
 * pressed. Next then works from a copy of the quote through two replies: the wallet report must
 * succeed before the transfer is ordered, and the order's reply brings the cash figures up to date
 * before it is judged.
 */
#include "lobby/account/WithdrawUICtrl.h"

#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/text/NumberExpand.h"
#include "app/text/StringUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/HallUICtrl.h"
#include "player/CashRecordManager.h"
#include "player/UserInfo.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;

using NumberExpand::ToCash;

void WithdrawUICtrl::Init(const Node& panel) {
    thisUI_ = panel;
    accountInput_.Bind(panel.Require("AccountInput"), StringUtils::IsEmail, {}, [this] { CheckCanNext(); });
    panel.Require<InputField>("CashInput")->onEndEdit.Add(this, &WithdrawUICtrl::CashInputEndEdit);
    OnClick(panel, "Top/CloseBtn", this, &WithdrawUICtrl::ClickClose);
    OnClick(panel, "Next", this, &WithdrawUICtrl::ClickNext);
    OnClick(panel, "FeeTip", this, &WithdrawUICtrl::ClickFeeTip);
    OnClick(panel, "BonusTip", this, &WithdrawUICtrl::ClickBonusTip);
    tipFeeItem_.Init(panel.Require("TipFee"));
    tipBonusItem_.Init(panel.Require("TipBonus"));
    Visible(false);
}

void WithdrawUICtrl::Show() {
    UpdateAssets();
    accountInput_.Clear();
    thisUI_.Require<InputField>("CashInput")->SetText("");
    // Called directly to drop the quote of the last opening, which also empties the fee texts and
    // disables Next.
    CashInputEndEdit("");
    Visible(true);
}

void WithdrawUICtrl::UpdateAssets() const {
    const UserInfo& info = UserInfo::Instance();
    thisUI_.Require<Text>("Balance")->SetText(ToCash(info.Cash_All()));
    thisUI_.Require<Text>("Bonus")->SetText(ToCash(info.Cash_F()));
    thisUI_.Require<Text>("AvaWithdraw")->SetText(ToCash(info.Cash_T()));
}

void WithdrawUICtrl::SetWillGetText(bool gray) const {
    thisUI_.Require("WillGetGray").SetActive(gray);
    thisUI_.Require("WillGetRed").SetActive(!gray);
}

// Needs a right account and a quote that leaves something after the fee and fits in Cash_T. With
// 1000 there, typing 10 passes (1000 cents taken, 850 sent), while 1 fails: its 1.50 fee leaves
// -50.
void WithdrawUICtrl::CheckCanNext() const {
    const bool cashIsOK = quote_ && quote_->withdrawAmount > 0 && quote_->cashAmount <= UserInfo::Instance().Cash_T();
    thisUI_.Require<Button>("Next")->SetInteractable(accountInput_.IsRight() && cashIsOK);
}

// Typing 12.34 gives a fee of 0.5 + 1.234 = 1.734, so 1234 cents are taken and the remaining
// 10.606 dollars are cut to 1060 cents.
void WithdrawUICtrl::CashInputEndEdit(const std::string& text) {
    quote_ = WithdrawQuote::For(text);
    thisUI_.Require<Text>("ProcessFee")->SetText(quote_ ? quote_->fee : "");
    thisUI_.Require<Text>("WillReceive")->SetText(quote_ ? ToCash(quote_->withdrawAmount) : "");
    // An amount that is a number but can't be withdrawn leaves the label as it was.
    if (quote_ || !WithdrawQuote::IsNumber(text)) SetWillGetText(!quote_);
    CheckCanNext();
}

void WithdrawUICtrl::ClickClose() const {
    Visible(false);
}

void WithdrawUICtrl::ClickFeeTip() const {
    tipFeeItem_.Show();
}

void WithdrawUICtrl::ClickBonusTip() const {
    tipBonusItem_.Show();
}

void WithdrawUICtrl::ClickNext() const {
    if (!quote_) return;
    TipLoadingUICtrl::Instance().Show();
    // Copies the quote and the account as they were at the tap, since an edit during the requests
    // can replace `quote_`.
    const auto reported = [this, quote = *quote_, account = accountInput_.GetText()](bool taken) {
        if (!taken) return;
        TalvyGameLogin::Instance().Redeem(quote.withdrawAmount, account,
                                          std::bind_front(&WithdrawUICtrl::RedeemCall, this, quote));
    };
    TalvyGameLogin::Instance().RewardReportData("redeem", "", -quote_->cashAmount, 0, 0, 0, reported, false,
                                                [] { TipLoadingUICtrl::Instance().Close(); });
}

void WithdrawUICtrl::RedeemCall(const WithdrawQuote& quote, const std::string& reply) const {
    TipLoadingUICtrl::Instance().Close();
    // The report has changed the wallet, whatever this reply says.
    HallUICtrl::Instance().UpdateCash();
    UpdateAssets();
    // The same amount may exceed what is left now, and Next has to be turned off then.
    CheckCanNext();
    if (!TalvyGameCode::Accepted(reply, true)) return;

    CashRecordManager::Instance().AddWithdrawRecord(quote.cashAmount);
    TipCmnUICtrl::Instance().Show(ToCash(quote.withdrawAmount) +
                                  " will be transferred to your Paypal account within 7 business days.");
}

} // namespace game

#pragma once

#include "engine/core/Process.h"
#include "lobby/account/CheckedField.h"
#include "lobby/account/WithdrawQuote.h"
#include "lobby/account/WithdrawTipItem.h"

namespace game {

/// The dialog that turns cash into a transfer to the player's payment account. A withdrawal is two requests: a report
/// that takes the whole amount from the wallet, and then the order for what the fee leaves of it.
class WithdrawUICtrl : public engine::Singleton<WithdrawUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show();
    void Visible(bool visible) const { thisUI_.SetActive(visible); }
    void UpdateAssets() const;
    void SetWillGetText(bool gray) const;
    void CheckCanNext() const;

private:
    void CashInputEndEdit(const std::string& text);
    void ClickClose() const;
    void ClickFeeTip() const;
    void ClickBonusTip() const;
    void ClickNext() const;
    void RedeemCall(const WithdrawQuote& quote, const std::string& reply) const;

    engine::Node thisUI_;
    CheckedField accountInput_;
    std::optional<WithdrawQuote> quote_;
    WithdrawTipItem tipFeeItem_;
    WithdrawTipItem tipBonusItem_;
};

} // namespace game

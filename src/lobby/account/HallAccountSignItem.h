#pragma once

#include "app/widgets/RowPool.h"
#include "engine/core/Lifetime.h"

namespace game {

/// The registered player's part of the account page: one tab with the cash history, and one that leads to a
/// withdrawal. `HallAccountUICtrl` owns it.
class HallAccountSignItem : public engine::Tracked {
public:
    void Init(const engine::Node& node);
    void Start();
    void Visible(bool visible) const { thisUI_.SetActive(visible); }
    void UpdateCashRecord();
    void UpdateCash() const;

private:
    void ClickBalance() const;
    void ClickWithdraw() const;
    void ClickSubmit() const;
    void SelectTab(std::string_view selected) const;

    engine::Node thisUI_;
    RowPool<> rows_;
};

} // namespace game

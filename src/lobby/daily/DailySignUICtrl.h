#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "lobby/daily/ClaimWeek.h"
#include "lobby/daily/DailySignItem.h"

#include <array>

namespace game {

/// The sign-in dialog: the week's cells pop in one after another, and its one button claims today's and closes it.
class DailySignUICtrl : public engine::Singleton<DailySignUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show(const std::string& today, const ClaimWeek& week, engine::Action call);
    /// Moves an open dialog on to the new day.
    void NewDay(const std::string& today, const ClaimWeek& week) const;
    void Click();
    /// At once, and without claiming.
    void Close();

    /// Runs when the dialog has closed.
    engine::OneShot<> CloseCall;

private:
    void SetData(const std::string& today, const ClaimWeek& week) const;
    void SetBtnTitle(bool canSign) const;
    void BaseShowCompleted() const;
    void AllShowCompleted() const;
    void HideAnimation() const;
    void AllHideCompleted();

    Popup popup_;
    engine::Node btn_;
    engine::Node tipText_;
    std::array<DailySignItem, ClaimWeek::kDays> dailyItems_;
};

} // namespace game

#pragma once

#include "engine/ui/Text.h"
#include "lobby/daily/HallChallengeTaskItem.h"

namespace game {

/// The challenge pop-up: the day's three tasks, and their reward of bonus cash once all are done.
class HallChallengeUICtrl : public engine::Singleton<HallChallengeUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show() const;
    void UpdateData() const;
    void UpdateTime(const std::string& timeString) const { timeShow_->SetText(timeString); }
    void ClickBack();
    void ClickGetReward();
    void Close() const { panel_.Hide(); }

private:
    engine::Node panel_;
    engine::Ref<engine::Text> timeShow_;
    std::array<HallChallengeTaskItem, ChallengeManager::LENGTH> taskItems_;
};

} // namespace game

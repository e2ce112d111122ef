#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

struct MSGGameData;

/// The pop-up that a tap on a row of the game list opens: players, prizes and fee of one offer. It stays open while
/// an entry is under way, until match-making hides it.
class HallGameDetailUICtrl : public engine::Singleton<HallGameDetailUICtrl> {
public:
    void Init(const engine::Node& panel);
    /// `call` runs at each tap on Play.
    void Show(const MSGGameData& gameData, bool canPlay, engine::Action call);
    void Hide() const { popup_.Hide(); }

private:
    void ShowPrizes(const MSGGameData& gameData) const;
    void ShowFee(const MSGGameData& gameData) const;
    void ClickClose() const;
    static void ClickHelp();
    void ClickPlay() const;

    Popup popup_;
    engine::Node content_;
    engine::Action playCall_;
};

} // namespace game

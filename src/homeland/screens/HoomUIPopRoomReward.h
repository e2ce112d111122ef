#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "engine/ui/Text.h"

namespace game {

/// Opens when a room is complete and pays its reward exactly once: as it is, doubled for a video, or unasked when
/// the scene ends first. One for the process, bound to the scene at each visit.
class HoomUIPopRoomReward : public engine::Singleton<HoomUIPopRoomReward> {
public:
    void Init(const engine::Node& uiNode);
    /// For the current room. `call` runs when the player closes the pop-up.
    void Show(engine::Action call);
    /// The scene is ending.
    void OnDestory();

    /// Adds the coins, and ends the room's reward being owed, in one write.
    static void UserGetReward(int finalReward);

private:
    void ClickOpenBtn();
    void ClickAdBtn();
    void OpenReward(int factor);
    void ClickClose();

    Popup popup_;
    engine::Node notOpendGo_;
    engine::Node openBtnGo_;
    engine::Node opendGo_;
    engine::Ref<engine::Text> rewardShow_;
    engine::OneShot<> closeCall_;
    int baseReward_ = 0; ///< 0 once it is paid
};

} // namespace game

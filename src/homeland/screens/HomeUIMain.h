#pragma once

#include "engine/core/Process.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The overlay over the map: the way back, the coins, the current room's progress and the button of the build list.
/// One for the process, bound to the scene at each visit.
class HomeUIMain : public engine::Singleton<HomeUIMain> {
public:
    void Init(const engine::Node& mainRootTrans);
    /// Writes the progress of the current room.
    void Init();

private:
    void OnCoinChange(float coin);
    void OnRoomBuilded(const std::string&) { Init(); }
    void OneRoomCompleted() { Init(); }
    void BuildingCompleted();
    void ClickBack();
    void ClickOpenList();

    engine::Node backBtn_;
    engine::Ref<engine::Text> userCoinShow_;
    engine::Node buildProgressGo_;
    engine::Ref<engine::Image> buildProgressFill_;
    engine::Ref<engine::Text> buildProgressValue_;
    engine::Node openListBtnGo_;
};

} // namespace game

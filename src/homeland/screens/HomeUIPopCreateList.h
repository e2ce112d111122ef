#pragma once

#include "app/widgets/Popup.h"
#include "app/widgets/RowPool.h"
#include "engine/core/Process.h"
#include "homeland/screens/CreateListItem.h"

namespace game {

/// The build list: every open piece of the current room, then those that are built or being built. The map holds
/// still while it is open. One for the process, bound to the scene at each visit.
class HomeUIPopCreateList : public engine::Singleton<HomeUIPopCreateList> {
public:
    void Init(const engine::Node& canvasRect, const engine::Node& uiNode);
    void Show();
    void Hide();
    void ClickClose();
    void OnCoinChange(float userCoin);

private:
    void CreateItem(const std::string& key, bool isCompleted);

    Popup popup_;
    engine::Node uiRootRect_;
    engine::Node createView_;
    engine::Node viewParent_;
    engine::Node iconSpritePool_;
    RowPool<CreateListItem> items_;
};

} // namespace game

#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The six pages that teach the game, one after another. Their pictures and texts are in the layout.
class HowPlayUICtrl : public engine::Singleton<HowPlayUICtrl> {
public:
    void Init(const engine::Node& dialog);
    /// From the first page.
    void Show();

private:
    void NextPage();
    void ClickClose() const;
    void ShowPage(int page);
    engine::Node Page(int page) const;

    engine::Node thisUI_;
    int nowPage_ = 0;
};

} // namespace game

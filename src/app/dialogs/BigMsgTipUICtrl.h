#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The large message that a tap anywhere closes.
class BigMsgTipUICtrl : public engine::Singleton<BigMsgTipUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show(std::string_view tip) const;
    void SetVisible(bool visible) const { thisGo_.SetActive(visible); }

private:
    void ClickClose() const { SetVisible(false); }

    engine::Node thisGo_;
};

} // namespace game

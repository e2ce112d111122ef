#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The toast, which closes itself two seconds after it was last shown.
class TipMsgUICtrl : public engine::Singleton<TipMsgUICtrl> {
public:
    void Init(const engine::Node& panel);
    void Show(std::string_view msg);
    void Close();
    void Visible(bool visible) const { thisUI_.SetActive(visible); }

private:
    void StartTime();
    void Update();

    engine::Node thisUI_;
    float timeLeft_ = 0;
};

} // namespace game

#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The page of questions and answers, one section at a time. The texts are in its layout.
class FQAUICtrl : public engine::Singleton<FQAUICtrl> {
public:
    void Init(const engine::Node& page);
    /// As it was left.
    void Show() const { thisUI_.Show(); }
    /// Follows the lobby's top bar, which sinks on a tall screen.
    void Adaption(float cmnTopOffest) const;

private:
    void ClickSelect(int idx) const;
    void OpenDownContent() const;
    void ClickCloseDownContent() const;
    void ClickContact() const;
    void ClickClose() const;
    void ShowList(bool open) const;

    engine::Node thisUI_;
};

} // namespace game

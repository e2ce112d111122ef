/*
 * Keeps whether a control can be used and dims its node when it can't. `Configure` changes the
 * flag without showing it, so `Awake` does that for a control that begins switched off.
 */
#include "engine/ui/Control.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/NodeData.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
    // Setting the same value again shows nothing anew.
    if (std::exchange(interactable_, interactable) != interactable) ShowInteractable();
}

void Control::Configure(Attributes& attributes) {
    attributes.Read("interactable", interactable_);
    attributes.Read("reach", GetNode().Data()->tapReach);
}

void Control::Awake() {
    GetNode().SetTakesTaps(true);
    if (!interactable_) ShowInteractable();
}

void Control::ShowInteractable() {
    constexpr Color kDimmed{0.68f, 0.66f, 0.74f};
    if (NodeData* node = GetNode().Data()) node->feedbackTint = interactable_ ? kWhite : kDimmed;
}

} // namespace engine

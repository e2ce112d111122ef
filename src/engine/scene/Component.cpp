/*
 * Keeps `running_` in step with the enabled flag and the node's visibility, and reports only its
 * changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/NodeData.h"
#include "engine/scene/Scenes.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    NodeData* node = node_.Data();
    if (!node) return;
    // Before the release, so that a running component hears `OnRunningChanged` while its node
    // still holds it.
    SetEnabled(false);
    if (auto self = node->Release(*this)) Scenes::Get().Bury(std::move(self));
}

void Component::RefreshRunning() {
    const bool running = enabled_ && node_.IsVisible();
    if (std::exchange(running_, running) != running) OnRunningChanged();
}

} // namespace engine

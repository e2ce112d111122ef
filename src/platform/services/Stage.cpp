#include "platform/services/Stage.h"

#include "engine/assets/Bundles.h"
#include "engine/core/Process.h"
#include "engine/render/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Waits.h"

namespace platform::stage {

using namespace engine;

namespace {

/// The screen that the layouts are drawn for; on a wider one they fit its height instead.
constexpr float kReferenceRatio = 2208.0f / 1242;

struct Owner {
    Owner() { node.KeepAcrossScenes(); }

    Node node = Node::Create("Services");
};

} // namespace

void Later(Action call) {
    Waits::Get().Seconds(Process::State<Owner>().node, 0, std::move(call));
}

Node Open(std::string_view layout) {
    Node panel = Bundles::Get().FindTemplate("common", layout).Clone();
    panel.KeepAcrossScenes();
    const Vec2 screen = Screen::Get().Size();
    panel.Get<Canvas>()->SetMatch(screen.y / screen.x < kReferenceRatio ? 1 : 0);
    return panel;
}

} // namespace platform::stage

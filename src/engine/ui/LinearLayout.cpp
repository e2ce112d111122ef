/*
 * Computes a node's length from its active children and sets each child's position along the axis.
 * Invalidate queues a layout once, and SettleAll empties that shared queue, calling Arrange for
 * the layouts that still exist and are enabled. The flag pending_ ties the two together: it is
 * true while the layout waits in the queue.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/core/Process.h"
#include "engine/layout/Attributes.h"
#include "engine/scene/NodeData.h"

namespace engine {

namespace {
struct Backlog {
    std::vector<Ref<LinearLayout>> layouts;
};
} // namespace

void LinearLayout::Configure(Attributes& attributes) {
    attributes.Read("spacing", spacing_);
    attributes.Read("padding", padding_);
}

void LinearLayout::Awake() {
    pending_ = false;
    Invalidate();
}

// A node that isn't awake queues nothing, because Awake calls this again. The exchange comes last
// in the condition, so pending_ is set only when the layout really enters the queue.
void LinearLayout::Invalidate() {
    const NodeData* node = GetNode().Data();
    if (node && node->awake && !std::exchange(pending_, true)) Process::State<Backlog>().layouts.emplace_back(*this);
}

void LinearLayout::SettleAll() {
    auto& backlog = Process::State<Backlog>().layouts;
    while (!backlog.empty()) {
        LinearLayout* layout = backlog.back().Get();
        backlog.pop_back();
        if (!layout) continue;
        // Cleared before Arrange, so that an Invalidate raised during the work queues the layout
        // again and this loop picks it up.
        layout->pending_ = false;
        if (layout->Enabled()) layout->Arrange();
    }
}

void LinearLayout::Arrange() const {
    NodeData& node = *GetNode().Data();
    const int axis = vertical_ ? 1 : 0;
    const auto lengthOf = [&](const NodeData& child) { return child.LocalRect().Size()[axis]; };

    float length = 0;
    int count = 0;
    for (const auto& child : node.children)
        if (child->active) length += lengthOf(*child) + (count++ > 0 ? spacing_ : 0);
    Vec2 delta = node.place.sizeDelta;
    // The anchors already give the node SpanIn of its length, and sizeDelta adds the rest.
    // Children of 100 and 50 with spacing 10 and padding 5 and 5 need 170; with a span of 200 the
    // delta is -30.
    delta[axis] = length + padding_.x + padding_.y - node.place.SpanIn(node.ParentRect())[axis];
    GetNode().SetSizeDelta(delta);

    // Read after SetSizeDelta, since the children are placed from the edges of the new size.
    const Rect rect = node.LocalRect();
    const float direction = vertical_ ? -1.0f : 1.0f;
    float edge = (vertical_ ? rect.max.y : rect.min.x) + direction * padding_.x;
    for (const auto& child : node.children) {
        if (!child->active) continue;
        const Rect own = child->LocalRect();
        // Puts the child's near side on the edge, whatever its pivot. With the edge at 80 and
        // own.max.y at 50, the pivot goes to 30, less the anchor's position. A height of 100 and
        // spacing 10 then move the edge to -30.
        child->place.anchoredPosition[axis] =
            edge - (vertical_ ? own.max.y : own.min.x) - child->place.AnchorIn(rect)[axis];
        edge += direction * (own.Size()[axis] + spacing_);
    }
}

} // namespace engine

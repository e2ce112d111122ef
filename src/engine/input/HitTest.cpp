/*
 * Finds the node under a screen point. The point is carried into each node's own space by
 * inverting transforms on the way down, and roots and children are searched from last to first, so
 * a later one wins over an earlier one it overlaps.
 */
#include "engine/input/HitTest.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/NodeData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/LinearLayout.h"

namespace engine {

namespace {

/// `point` is in the node's own space.
NodeData* Hit(NodeData& node, const Rect& rect, Vec2 point) {
    // Outside a masking node's rectangle its children cannot be hit, but the node's own tap area
    // is still tested below.
    if (!node.masks || rect.Contains(point)) {
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
            if (!(*child)->active) continue;
            const Transform transform = (*child)->place.TransformIn(rect);
            // A flattened child has no inverse to carry the point through, so its whole subtree is
            // passed over.
            if (transform.Determinant() == 0) continue;
            if (NodeData* hit = Hit(**child, (*child)->place.RectIn(rect), transform.Inverse()(point))) return hit;
        }
    }
    // Reached only when no child took the tap, so children win over their parent. The rectangle's
    // edges move outwards by tapReach.
    return node.takesTaps && Rect{rect.min - node.tapReach, rect.max + node.tapReach}.Contains(point) ? &node : nullptr;
}

} // namespace

Node NodeTakingTapAt(Vec2 point) {
    LinearLayout::SettleAll();
    const auto& roots = Scenes::Get().SortedRoots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        NodeData& root = **it;
        if (!root.visible || !root.canvas || !root.canvas->Enabled() ||
            root.canvas->GetSpace() == Canvas::Space::Capture)
            continue;
        if (NodeData* hit = Hit(root, root.LocalRect(), Node(&root).ScreenTransform().Inverse()(point)))
            return Node(hit);
    }
    return {};
}

} // namespace engine

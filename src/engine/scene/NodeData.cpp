/*
 * Works out where a node lies by asking upwards through its parents, and keeps the links of the
 * tree in step while nodes and components come and go. The `graphic`, `canvas` and `layout`
 * pointers are shortcuts into `components`, so they change together with that list. A change of
 * visibility travels the other way, down from a node to its components and children.
 */
#include "engine/scene/NodeData.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LinearLayout.h"

namespace engine {

Rect NodeData::LocalRect() const {
    return canvas && canvas->CoversScreen() ? canvas->CoveringRect() : place.RectIn(ParentRect());
}

Transform NodeData::WorldTransform() const {
    if (canvas && canvas->CoversScreen()) return canvas->CoveringTransform();
    const Transform local = place.TransformIn(ParentRect());
    return parent ? parent->WorldTransform() * local : local;
}

void NodeData::Append(Ptr child) {
    child->parent = this;
    // Needs `parent`, which is why that is set first.
    child->InvalidateParentLayout();
    children.push_back(std::move(child));
}

NodeData::Ptr NodeData::Detach() {
    // Keeps the node alive: the list it is about to leave may hold its last owner.
    Ptr self = shared_from_this();
    // Has to come before `parent` is cleared, as the layout is reached through it.
    InvalidateParentLayout();
    if (parent)
        std::erase(parent->children, self);
    else if (awake)
        Scenes::Get().RemoveRoot(self);
    parent = nullptr;
    return self;
}

void NodeData::Adopt(std::shared_ptr<Component> component) {
    component->node_ = Node(this);
    // The first component of a kind keeps the shortcut; a later one is merely listed.
    if (!graphic) graphic = dynamic_cast<Graphic*>(component.get());
    if (!canvas) canvas = dynamic_cast<Canvas*>(component.get());
    if (!layout) layout = dynamic_cast<LinearLayout*>(component.get());
    components.push_back(std::move(component));
}

std::shared_ptr<Component> NodeData::Release(const Component& component) {
    const auto found = std::ranges::find(components, &component, &std::shared_ptr<Component>::get);
    if (found == components.end()) return nullptr;
    if (graphic == &component) graphic = nullptr;
    if (canvas == &component) canvas = nullptr;
    if (layout == &component) layout = nullptr;
    auto released = std::move(*found);
    components.erase(found);
    return released;
}

NodeData::Ptr NodeData::Copy() const {
    // Fields not copied here keep their defaults, so the copy is neither awake nor visible and has
    // no parent until someone places it.
    auto copy = std::make_shared<NodeData>();
    copy->name = name;
    copy->place = place;
    copy->opacity = opacity;
    copy->active = active;
    copy->takesTaps = takesTaps;
    copy->tapReach = tapReach;
    copy->masks = masks;
    for (const auto& component : components) copy->Adopt(component->copy_(*component));
    for (const Ptr& child : children) copy->Append(child->Copy());
    return copy;
}

void NodeData::RefreshVisibility() {
    const bool now = active && awake && !destroyed && (!parent || parent->visible);
    // Children depend on this node through `visible` alone, so an unchanged value ends the walk.
    if (visible == now) return;
    visible = now;
    for (const auto& component : components) component->RefreshRunning();
    for (const Ptr& child : children) child->RefreshVisibility();
}

void NodeData::InvalidateParentLayout() const {
    if (parent && parent->layout) parent->layout->Invalidate();
}

} // namespace engine

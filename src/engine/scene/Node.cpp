/*
 * Carries out what a handle is asked by checking that its node is alive and then working on the
 * shared `NodeData`. Reads of position and size first settle pending layouts, while writes that
 * can move siblings mark the parent's layout as out of date. Changes to the tree go through
 * `Append` and `Detach`, followed by a refresh of visibility where it may differ. Nodes and
 * components wake on joining an awake part of the tree, and destroyed nodes are handed to `Scenes`
 * to be buried.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/NodeData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/LinearLayout.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cmath>

namespace engine {

namespace {

/// The node behind a handle, with every pending layout done, for reading where it lies.
NodeData* Settled(const Node& node) {
    // Layouts are settled only for an awake node; one that is not awake is read as it stands.
    NodeData* data = node.Data();
    if (data && data->awake) LinearLayout::SettleAll();
    return data;
}

NodeData* FindChild(const NodeData& parent, std::string_view name) {
    // A root has no parent, so ".." from there gives null and the search ends in a dead handle.
    if (name == "..") return parent.parent;
    for (const auto& child : parent.children)
        if (child->name == name) return child.get();
    return nullptr;
}

// Counts a node as within itself, so `SetParent` also refuses to put a node under itself.
bool IsWithin(const NodeData* node, const NodeData* ancestor) {
    while (node && node != ancestor) node = node->parent;
    return node != nullptr;
}

Node Insert(const NodeData::Ptr& tree, NodeData& parent) {
    // Appended before waking, so that components can already look up their parent and neighbours
    // in `Awake`.
    parent.Append(tree);
    if (parent.awake) Scenes::Get().Wake(*tree);
    return Node(tree.get());
}

} // namespace

Node::Node(NodeData* data) : data_(data) {
    // The node must already be held by a shared pointer, or the watch is empty and the handle
    // counts as dead.
    if (data) watch_ = data->weak_from_this();
}

Node Node::Create(std::string name, const Node& parent) {
    if (!parent) return {};
    const auto data = std::make_shared<NodeData>();
    data->name = std::move(name);
    return Insert(data, *parent.data_);
}

Node Node::Create(std::string name) {
    const auto data = std::make_shared<NodeData>();
    data->name = std::move(name);
    return Scenes::Get().AddRoot(data);
}

std::string Node::Name() const {
    return *this ? data_->name : std::string();
}

void Node::SetName(std::string name) const {
    if (*this) data_->name = std::move(name);
}

std::string Node::Path() const {
    // The recursion ends at a root's dead parent, whose path is empty, so a root named "UICanvas"
    // gives "/UICanvas".
    return *this ? Parent().Path() + '/' + data_->name : std::string();
}

bool Node::IsActive() const {
    return *this && data_->active;
}

bool Node::IsVisible() const {
    return *this && data_->visible;
}

void Node::SetActive(bool active) const {
    if (!*this || data_->active == active) return;
    data_->active = active;
    data_->InvalidateParentLayout();
    data_->RefreshVisibility();
}

Node Node::Parent() const {
    return Node(*this ? data_->parent : nullptr);
}

int Node::ChildCount() const {
    return *this ? static_cast<int>(data_->children.size()) : 0;
}

Node Node::Child(int index) const {
    return Node(index >= 0 && index < ChildCount() ? data_->children[index].get() : nullptr);
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children(ChildCount());
    for (int i = 0; i < ChildCount(); ++i) children[i] = Child(i);
    return children;
}

Node Node::Find(std::string_view path) const {
    NodeData* node = Data();
    while (node && !path.empty()) {
        // For "Content/OKBtn" the slash is at 7, so 8 characters go and "OKBtn" is left. Its own
        // end then stands in for a slash, and the path runs empty. An empty path gives the node
        // itself.
        const std::size_t slash = std::min(path.find('/'), path.size());
        node = FindChild(*node, path.substr(0, slash));
        path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return Node(node);
}

Node Node::Require(std::string_view path) const {
    Node found = Find(path);
    // Searching from a dead handle logs nothing; only a live node with no such path below it is an
    // error.
    if (*this && !found) Log::Error(fmt::format("there is no node {}/{}", Path(), path));
    return found;
}

void Node::SetParent(const Node& parent, bool keepOnScreen) const {
    if (!*this || !parent || data_->destroyed) return;
    // Going under its own descendant would close a loop. Both sides must also agree on being
    // awake, because a move wakes nothing.
    if (IsWithin(parent.data_, data_) || data_->awake != parent.data_->awake) {
        Log::Error(fmt::format("{} cannot go under {}", Path(), parent.Path()));
        return;
    }
    // Read before the move, since both depend on the old parent.
    const Transform before = WorldTransform();
    const Vec2 size = Size();
    parent.data_->Append(data_->Detach());

    if (keepOnScreen) {
        const Transform outer = parent.data_->WorldTransform();
        const Transform local = outer.Inverse() * before;
        Placement& place = data_->place;
        // Where either side is scaled to nothing there is no look to keep.
        if (outer.Determinant() != 0 && before.Determinant() != 0) {
            // A negative determinant means a mirror image, which is kept as a negative x scale.
            // Axes (-2, 0) and (0, 3) give scale (-2, 3), and flipping the x axis back before
            // taking its angle gives rotation 0 instead of 180.
            const float mirror = local.Determinant() < 0 ? -1.0f : 1.0f;
            place.scale = {mirror * Length(local.x), Length(local.y)};
            place.rotation = DegreesOf(mirror * local.x);
        }
        const Rect room = data_->ParentRect();
        // The anchors may span a different width in the new parent, so the delta makes up the
        // rest: a size of 300 over a span of 200 needs 100.
        place.sizeDelta = size - place.SpanIn(room);
        place.anchoredPosition = local.origin - place.shift - place.AnchorIn(room);
    }
    data_->RefreshVisibility();
}

void Node::Attach(const Node& parent) const {
    SetParent(parent);
    SetScale(1);
    SetRotation(0);
}

int Node::SiblingIndex() const {
    if (!Parent()) return 0;
    const auto& siblings = data_->parent->children;
    return static_cast<int>(std::ranges::find(siblings, data_, &NodeData::Ptr::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
    if (!Parent()) return;
    auto& siblings = data_->parent->children;
    // Holds the node while it is out of the list, where erasing could otherwise drop its last
    // owner.
    const NodeData::Ptr self = data_->shared_from_this();
    std::erase(siblings, self);
    // The index counts the siblings without this node: moving A in A, B, C to 1 gives B, A, C.
    // Clamping comes after the removal, so a large index means the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
    data_->InvalidateParentLayout();
}

Node Node::Clone(const Node& parent) const {
    // The copy is complete before it is inserted, so a node can be cloned under itself.
    return *this && parent ? Insert(data_->Copy(), *parent.data_) : Node();
}

Node Node::Clone() const {
    return *this ? Scenes::Get().AddRoot(data_->Copy()) : Node();
}

void Node::Destroy() const {
    if (!*this || !data_->awake || data_->destroyed) return;
    data_->destroyed = true;
    // Burying keeps the node alive to the end of the frame, so its visibility can still be
    // refreshed once it is off the tree.
    Scenes::Get().Bury(data_->Detach());
    data_->RefreshVisibility();
}

void Node::KeepAcrossScenes() const {
    if (*this) data_->persistent = true;
}

Vec2 Node::Position() const {
    return Settled(*this) ? data_->place.AnchorIn(data_->ParentRect()) + data_->place.anchoredPosition : Vec2(0);
}

void Node::SetPosition(Vec2 position) const {
    if (Settled(*this)) data_->place.anchoredPosition = position - data_->place.AnchorIn(data_->ParentRect());
}

Vec2 Node::AnchoredPosition() const {
    return Settled(*this) ? data_->place.anchoredPosition : Vec2(0);
}

void Node::SetAnchoredPosition(Vec2 position) const {
    if (*this) data_->place.anchoredPosition = position;
}

Vec2 Node::Scale() const {
    return *this ? data_->place.scale : Vec2(1);
}

void Node::SetScale(Vec2 scale) const {
    if (*this) data_->place.scale = scale;
}

float Node::Rotation() const {
    return *this ? data_->place.rotation : 0;
}

void Node::SetRotation(float degrees) const {
    if (*this) data_->place.rotation = degrees;
}

Vec2 Node::Size() const {
    if (!Settled(*this)) return Vec2(0);
    // A canvas is sized by its own rectangle, not by its anchors and delta.
    if (data_->canvas) return data_->LocalRect().Size();
    return data_->place.SpanIn(data_->ParentRect()) + data_->place.sizeDelta;
}

void Node::SetSize(Vec2 size) const {
    if (*this) SetSizeDelta(size - data_->place.SpanIn(data_->ParentRect()));
}

Vec2 Node::SizeDelta() const {
    if (!Settled(*this)) return Vec2(0);
    return data_->canvas ? Size() : data_->place.sizeDelta;
}

void Node::SetSizeDelta(Vec2 delta) const {
    // An unchanged delta leaves the parent's layout valid, so setting the same size again costs no
    // new layout.
    if (!*this || data_->place.sizeDelta == delta) return;
    data_->place.sizeDelta = delta;
    data_->InvalidateParentLayout();
}

Vec2 Node::Pivot() const {
    return *this ? data_->place.pivot : Vec2(0.5f);
}

void Node::SetPivot(Vec2 pivot) const {
    if (!*this) return;
    data_->place.pivot = pivot;
    data_->InvalidateParentLayout();
}

void Node::SetAnchors(Vec2 min, Vec2 max) const {
    if (!*this) return;
    data_->place.anchorMin = min;
    data_->place.anchorMax = max;
    data_->InvalidateParentLayout();
}

Rect Node::LocalRect() const {
    return Settled(*this) ? data_->LocalRect() : Rect{};
}

float Node::Opacity() const {
    return *this ? data_->opacity : 1;
}

void Node::SetOpacity(float opacity) const {
    if (*this) data_->opacity = opacity;
}

void Node::SetTakesTaps(bool takes) const {
    if (*this) data_->takesTaps = takes;
}

Transform Node::WorldTransform() const {
    return Settled(*this) ? data_->WorldTransform() : Transform{};
}

void Node::SetWorldPosition(Vec2 position) const {
    // The point is taken into the parent's space, then loses the placement's shift, which
    // `SetPosition` does not count. A root has no parent to convert through.
    if (*this) SetPosition(Parent().WorldTransform().Inverse()(position) - data_->place.shift);
}

Transform Node::ScreenTransform() const {
    const Canvas* canvas = *this ? data_->Root().canvas : nullptr;
    return canvas ? canvas->WorldToScreen() * WorldTransform() : WorldTransform();
}

Component* Node::ComponentAt(int index) const {
    // Null past the last component is what ends the loop in `Get`.
    return *this && index < std::ssize(data_->components) ? data_->components[index].get() : nullptr;
}

void Node::Adopt(std::shared_ptr<Component> component, std::shared_ptr<Component> (*copy)(const Component&)) const {
    // The copy function knows the concrete type, which is lost once the component is held by its
    // base. It is set before waking.
    component->copy_ = copy;
    data_->Adopt(component);
    if (data_->awake) Scenes::Get().Wake(*component);
}

void Node::ReportMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence `std::free`. It is null on failure, and
    // then the raw name is logged.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    Log::Error(fmt::format("{} has no {}", Path(), name ? name.get() : type.name()));
}

} // namespace engine

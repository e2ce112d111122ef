#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
struct NodeData;

/// A checked handle to a node of the scene tree, which owns the node. A dead handle tests false, ignores writes,
/// reads as defaults, and finds or copies to a dead handle. Like a pointer, a const handle can change its node.
///
/// Positions count y upwards. Everything is right whenever it is read, on hidden nodes too.
class Node {
public:
    Node() = default;
    explicit Node(NodeData* data);

    /// An empty node at the end of `parent`'s children, or a root node of the scene.
    static Node Create(std::string name, const Node& parent);
    static Node Create(std::string name);

    explicit operator bool() const { return !watch_.expired(); }
    bool operator==(const Node& other) const { return Data() == other.Data(); }

    std::string Name() const;
    void SetName(std::string name) const;
    /// Such as "/UICanvas/Hall/View".
    std::string Path() const;

    /// The node's own flag.
    bool IsActive() const;
    /// Active, in the scene, and under nothing that is inactive.
    bool IsVisible() const;
    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }

    Node Parent() const;
    int ChildCount() const;
    Node Child(int index) const;
    std::vector<Node> Children() const;
    /// The node at a path such as "Content/OKBtn" or "../Icon", active or not.
    Node Find(std::string_view path) const;
    /// As `Find`, but a node that is missing is logged as an error.
    Node Require(std::string_view path) const;

    /// Appends this to `parent`'s children. It keeps its place, size, scale and rotation on the screen, or else its
    /// own values.
    void SetParent(const Node& parent, bool keepOnScreen = true) const;
    /// `SetParent`, then scale 1 and no rotation.
    void Attach(const Node& parent) const;
    int SiblingIndex() const;
    /// Later siblings draw on top.
    void SetSiblingIndex(int index) const;

    /// A deep copy with the same name, flag and values but no listeners, at the end of `parent`'s children.
    Node Clone(const Node& parent) const;
    /// The same, as a root node.
    Node Clone() const;
    /// Takes the node out of the tree now; its handles die at the end of the frame.
    void Destroy() const;
    /// Makes a root node survive scene changes.
    void KeepAcrossScenes() const;

    /// Of this node's pivot, from its parent's pivot.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    void SetX(float x) const { SetPosition({x, Position().y}); }
    void SetY(float y) const { SetPosition({Position().x, y}); }
    void MoveBy(Vec2 step) const { SetPosition(Position() + step); }
    /// Of this node's pivot, from its anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) const;
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const { SetScale(Vec2(scale)); }
    /// Degrees anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees) const;

    /// The rectangle's size, before scaling.
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    /// What the size adds to the span of the anchors; the size itself unless the node stretches.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta) const;
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot) const;
    void SetAnchors(Vec2 min, Vec2 max) const;
    /// The rectangle, round the node's own pivot.
    Rect LocalRect() const;

    /// Fades the node together with its children.
    float Opacity() const;
    void SetOpacity(float opacity) const;
    void SetTakesTaps(bool takes) const;

    /// From the node's own space to the world, which under a screen canvas is the screen in pixels.
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position) const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    /// As `WorldTransform`, but through the camera under a world canvas.
    Transform ScreenTransform() const;
    Rect ScreenRect() const { return ScreenTransform().Bounds(LocalRect()); }

    /// The node's first component that is a `T`, if any.
    template<class T>
    Ref<T> Get() const {
        for (int i = 0; Component* component = ComponentAt(i); ++i)
            if (T* found = dynamic_cast<T*>(component)) return Ref<T>(*found);
        return {};
    }

    /// The `T` of the node at `path` (this one by default); one that is missing is logged as an error.
    template<class T>
    Ref<T> Require(std::string_view path = {}) const {
        const Node node = Require(path);
        Ref<T> found = node.Get<T>();
        if (node && !found) node.ReportMissing(typeid(T));
        return found;
    }

    /// The first `T` on or below this node, depth first.
    template<class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).GetInChildren<T>();
        return found;
    }

    /// Adds a component, which wakes at once.
    template<class T>
    Ref<T> Add() const {
        if (!*this) return {};
        const auto component = std::make_shared<T>();
        Adopt(component, [](const Component& original) -> std::shared_ptr<Component> {
            if constexpr (std::copy_constructible<T>)
                return std::make_shared<T>(static_cast<const T&>(original));
            else
                return std::make_shared<T>();
        });
        return Ref<T>(*component);
    }

    template<class T>
    Ref<T> GetOrAdd() const {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    /// For the engine's own use. Null when dead.
    NodeData* Data() const { return *this ? data_ : nullptr; }

private:
    Component* ComponentAt(int index) const;
    void Adopt(std::shared_ptr<Component> component, std::shared_ptr<Component> (*copy)(const Component&)) const;
    void ReportMissing(const std::type_info& type) const;

    NodeData* data_ = nullptr;
    std::weak_ptr<const void> watch_;
};

} // namespace engine

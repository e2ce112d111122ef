#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Component;
class Graphic;
class LinearLayout;

/// Where a node lies in its parent's rectangle.
struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 scale{1};
    float rotation = 0;
    Vec2 shift{0}; ///< added by clips, so that one clip can move nodes that rest anywhere

    Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
    Vec2 SpanIn(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin); }
    Rect RectIn(const Rect& parent) const {
        const Vec2 size = SpanIn(parent) + sizeDelta;
        return Rect::FromSize(-size * pivot, size);
    }
    Transform TransformIn(const Rect& parent) const {
        return Transform::From(AnchorIn(parent) + anchoredPosition + shift, rotation, scale);
    }
};

/// What a `Node` handle points at; the game never sees it. A parent owns its children, `Scenes` the roots, and
/// `Bundles` the templates, which are trees that never wake.
struct NodeData : std::enable_shared_from_this<NodeData> {
    using Ptr = std::shared_ptr<NodeData>;

    std::string name;
    Placement place;
    float opacity = 1;
    bool active = true;
    bool takesTaps = false;
    float tapReach = 0;
    bool masks = false;

    // How a control shows that it is pressed or off. Only drawing looks at these.
    float feedbackScale = 1;
    Color feedbackTint;

    NodeData* parent = nullptr;
    std::vector<Ptr> children;
    std::vector<std::shared_ptr<Component>> components;
    // Those of `components` that layout and drawing ask for all the time.
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    LinearLayout* layout = nullptr;

    bool awake = false;
    bool visible = false;
    bool persistent = false;
    bool destroyed = false;

    const NodeData& Root() const { return parent ? parent->Root() : *this; }
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    Rect LocalRect() const;
    Transform WorldTransform() const;

    void Append(Ptr child);
    /// Takes the node from its parent, or from the scene's roots.
    Ptr Detach();
    void Adopt(std::shared_ptr<Component> component);
    std::shared_ptr<Component> Release(const Component& component);
    /// A sleeping copy of the whole subtree.
    Ptr Copy() const;
    void RefreshVisibility();
    /// Tells the layout that lines this node up, if any, that it must do so again.
    void InvalidateParentLayout() const;

    template<class F>
    void ForEachInTree(F&& visit) {
        visit(*this);
        for (const Ptr& child : children) child->ForEachInTree(visit);
    }
};

} // namespace engine

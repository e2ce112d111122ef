#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"

namespace engine {

class Attributes;

/// Something that a node shows or does. The node owns it, and everybody else holds a `Ref`. It is copied with its
/// node, so it looks its neighbours up in `Awake` or later; its constructor has no effect outside itself.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(other), copy_(other.copy_), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    const Node& GetNode() const { return node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a visible node.
    bool Running() const { return running_; }

    /// Takes the component off its node now; it dies at the end of the frame.
    void Destroy();

    /// Takes its settings from a layout.
    virtual void Configure(Attributes&) {}

protected:
    /// On entering the scene, visible or not. All of a scene wakes before any of it starts.
    virtual void Awake() {}
    /// Once, in the first frame in which it is running.
    virtual void Start() {}
    /// Each frame while running.
    virtual void Update() {}
    /// Each frame while running, after timed waits and tweens.
    virtual void Animate(float /*seconds*/) {}
    /// Each frame while running, just before drawing.
    virtual void PrepareToDraw() {}
    /// Comes in the middle of a change to the tree, so it must not change the tree.
    virtual void OnRunningChanged() {}
    /// While its node and the rest of the ending scene are still there.
    virtual void OnDestroy() {}
    /// False for a kind that needs no per-frame call.
    virtual bool Ticks() const { return true; }

private:
    friend class Node;
    friend class Scenes;
    friend struct NodeData;

    void RefreshRunning();

    Node node_;
    std::shared_ptr<Component> (*copy_)(const Component&) = nullptr;
    bool enabled_ = true;
    bool running_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

} // namespace engine

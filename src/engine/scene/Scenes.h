#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {

/// A scene on its way in. It is read in the frame after it was asked for, and then waits at a progress of 0.9 until
/// it may replace the running scene.
struct SceneLoad {
    static constexpr float kHeldBack = 0.9f;

    std::string bundle;
    std::string scene;
    bool allowActivation = true;
    float progress = 0;
    bool done = false;   ///< the scene is active, or has failed
    bool failed = false; ///< there is no such scene; the running one stays
};

/// Owns the root nodes, changes scenes and gives components their calls. Owned by the engine.
class Scenes : public Service<Scenes> {
public:
    /// A node by a path such as "/UICanvas/Hall", active or not.
    Node Find(std::string_view path) const;
    /// As `Find`, but a node that is missing is logged as an error.
    Node Require(std::string_view path) const;
    /// In drawing order.
    std::vector<Node> Roots() const;

    /// Replaces a load that is still under way.
    std::shared_ptr<SceneLoad> Load(std::string bundle, std::string scene, bool allowActivation = true);

    // The rest is for the engine's own use.

    const std::vector<std::shared_ptr<NodeData>>& SortedRoots() const;
    Node AddRoot(const std::shared_ptr<NodeData>& root);
    void RemoveRoot(const std::shared_ptr<NodeData>& root);
    void Wake(NodeData& tree);
    void Wake(Component& component);
    void Bury(std::shared_ptr<NodeData> tree);
    void Bury(std::shared_ptr<Component> component);

    void AdvanceLoad();
    void StartComponents();
    void UpdateComponents();
    void AnimateComponents(float seconds);
    void PrepareToDraw();
    void DestroyBuried();
    /// Ends every node, also those kept across scenes.
    void EndAll();

private:
    void WakeTogether(const std::vector<std::shared_ptr<NodeData>>& trees);
    void EndScene();
    template<class F>
    void ForEachRunning(F call);

    mutable std::vector<std::shared_ptr<NodeData>> roots_; // sorted when read
    std::vector<Component*> ticking_;                      // in the order in which they woke
    std::vector<std::shared_ptr<NodeData>> buriedNodes_;
    std::vector<std::shared_ptr<Component>> buriedComponents_;
    std::shared_ptr<SceneLoad> load_;
    std::shared_ptr<NodeData> loaded_; // its children are the coming scene's roots
};

} // namespace engine

/*
 * Holds the running trees, brings in new scenes and hands the calls of a frame to the components
 * that tick. A load is first read and held, and once it may activate, its roots replace the old
 * ones that aren't persistent and are woken together. Waking fills `ticking_`, which the passes
 * over running components walk, and `Update` reaches a component only after `StartComponents` has
 * marked it. Ending takes two steps: `Bury` keeps things whole, and `DestroyBuried` tells them and
 * lets them go.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Bundles.h"
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/NodeData.h"

#include <fmt/core.h>

namespace engine {

namespace {

int DrawingOrder(const NodeData::Ptr& root) {
    return root->canvas ? root->canvas->Order() : 0;
}

std::vector<std::shared_ptr<Component>> ComponentsOf(const std::vector<NodeData::Ptr>& trees) {
    std::vector<std::shared_ptr<Component>> all;
    for (const auto& tree : trees)
        tree->ForEachInTree(
            [&](NodeData& node) { all.insert(all.end(), node.components.begin(), node.components.end()); });
    return all;
}

} // namespace

Node Scenes::Find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    // For "/UICanvas/Hall" the first slash is dropped and the next is found at 8, which leaves
    // "UICanvas" for the root and "Hall" for the search below it. Without a further slash `slash`
    // is the length, and the `std::min` below keeps `substr` from starting past the end, which
    // would throw.
    const std::size_t slash = std::min(path.find('/'), path.size());
    for (const auto& root : roots_)
        if (root->name == path.substr(0, slash))
            return Node(root.get()).Find(path.substr(std::min(slash + 1, path.size())));
    return {};
}

Node Scenes::Require(std::string_view path) const {
    Node found = Find(path);
    if (!found) Log::Error(fmt::format("there is no node {}", path));
    return found;
}

std::vector<Node> Scenes::Roots() const {
    std::vector<Node> roots;
    for (const auto& root : SortedRoots()) roots.emplace_back(root.get());
    return roots;
}

const std::vector<NodeData::Ptr>& Scenes::SortedRoots() const {
    // The sort is stable, so roots of equal order keep their places among themselves.
    if (!std::ranges::is_sorted(roots_, {}, DrawingOrder)) std::ranges::stable_sort(roots_, {}, DrawingOrder);
    return roots_;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string bundle, std::string scene, bool allowActivation) {
    // Drops what an earlier load had read already, or `AdvanceLoad` would activate that scene in
    // the name of the new one.
    loaded_.reset();
    load_ = std::make_shared<SceneLoad>(SceneLoad{std::move(bundle), std::move(scene), allowActivation});
    return load_;
}

void Scenes::AdvanceLoad() {
    if (!load_) return;
    if (!loaded_) {
        // Read once and then kept, however many frames activation is held back.
        loaded_ = Bundles::Get().Read(load_->bundle, load_->scene);
        if (!loaded_) {
            load_->failed = load_->done = true;
            load_.reset();
            return;
        }
        load_->progress = SceneLoad::kHeldBack;
    }
    if (!load_->allowActivation) return;

    // Both members are emptied before any component code runs, so a `Load` asked for while the old
    // scene ends or the new one wakes stays in place for a later call.
    const auto load = std::exchange(load_, nullptr);
    const auto roots = std::move(std::exchange(loaded_, nullptr)->children);
    EndScene();
    for (const auto& root : roots) {
        // The node that held these roots was let go above, so no pointer to it may remain.
        root->parent = nullptr;
        roots_.push_back(root);
    }
    // By now all new roots are listed, so an `Awake` can find nodes in any of them.
    WakeTogether(roots);
    load->progress = 1;
    load->done = true;
}

Node Scenes::AddRoot(const NodeData::Ptr& root) {
    roots_.push_back(root);
    Wake(*root);
    return Node(root.get());
}

void Scenes::RemoveRoot(const NodeData::Ptr& root) {
    std::erase(roots_, root);
}

void Scenes::Wake(NodeData& tree) {
    WakeTogether({tree.shared_from_this()});
}

void Scenes::WakeTogether(const std::vector<NodeData::Ptr>& trees) {
    // Three passes, so that the first `Awake` already meets all the trees awake and with their
    // visibility settled. The components are gathered into a list of owners beforehand, which an
    // `Awake` can't upset by changing a tree.
    for (const auto& tree : trees) tree->ForEachInTree([](NodeData& node) { node.awake = true; });
    for (const auto& tree : trees) tree->RefreshVisibility();
    for (const auto& component : ComponentsOf(trees)) Wake(*component);
}

void Scenes::Wake(Component& component) {
    // Set before anything else, so a second call, even one from within `Awake`, does nothing.
    if (std::exchange(component.awake_, true)) return;
    if (component.Ticks()) ticking_.push_back(&component);
    component.RefreshRunning();
    component.Awake();
}

void Scenes::Bury(NodeData::Ptr tree) {
    buriedNodes_.push_back(std::move(tree));
}

void Scenes::Bury(std::shared_ptr<Component> component) {
    buriedComponents_.push_back(std::move(component));
}

template<class F>
void Scenes::ForEachRunning(F call) {
    // By position, because a call may wake more; nothing leaves the list before the frame's last step.
    for (std::size_t i = 0; i < ticking_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (ticking_[i]->running_) call(*ticking_[i]);
}

void Scenes::StartComponents() {
    ForEachRunning([](Component& component) {
        // A component that isn't running is passed over and gets its `Start` in the first pass
        // that finds it running.
        if (!std::exchange(component.started_, true)) component.Start();
    });
}

void Scenes::UpdateComponents() {
    ForEachRunning([](Component& component) {
        // One that woke since the last `StartComponents` waits for its `Start` first.
        if (component.started_) component.Update();
    });
}

void Scenes::AnimateComponents(float seconds) {
    ForEachRunning([seconds](Component& component) { component.Animate(seconds); });
}

void Scenes::PrepareToDraw() {
    ForEachRunning([](Component& component) { component.PrepareToDraw(); });
}

void Scenes::DestroyBuried() {
    std::vector<NodeData::Ptr> nodes;
    std::vector<std::shared_ptr<Component>> components;
    // An ending component may bury more, or add to what is buried; all of it stays whole until the last has ended.
    for (bool ending = !buriedNodes_.empty() || !buriedComponents_.empty(); ending;) {
        ending = false;
        nodes = buriedNodes_;
        components = ComponentsOf(nodes);
        components.insert(components.end(), buriedComponents_.begin(), buriedComponents_.end());
        for (const auto& component : components) {
            // The lists are gathered anew in each round, and this flag keeps `OnDestroy` to one
            // call. If A buries B while ending, round one ends A, round two ends B, and round
            // three finds nothing new and stops the loop.
            if (std::exchange(component->destroyed_, true)) continue;
            ending = true;
            component->OnDestroy();
        }
    }
    // `ticking_` holds bare pointers, so they must go while the lists here still own the
    // components.
    if (!components.empty()) std::erase_if(ticking_, [](const Component* component) { return component->destroyed_; });
    buriedNodes_.clear();
    buriedComponents_.clear();
}

void Scenes::EndScene() {
    // `Roots` returns a list of its own, so the loop doesn't depend on `roots_` while nodes are
    // destroyed.
    for (const Node& root : Roots())
        if (!root.Data()->persistent) root.Destroy();
    DestroyBuried();
}

void Scenes::EndAll() {
    EndScene();
    // Now the persistent roots. The last one is looked up afresh each time, because ending a tree
    // may change the list.
    while (!roots_.empty()) {
        Node(roots_.back().get()).Destroy();
        DestroyBuried();
    }
    load_.reset();
    loaded_.reset();
}

} // namespace engine

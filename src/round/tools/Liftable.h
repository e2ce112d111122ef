/*
 * Lets a button leave its place in the round and return to it. `Bind` records the parent and the
 * position among siblings, `UpdateParent` moves the node elsewhere, and `ResetParent` puts it
 * back.
 */
#pragma once

#include "engine/ui/Button.h"

namespace game {

/// A button of the round that the tutorial can lift onto its own page and listen to.
class Liftable : public engine::Tracked {
public:
    void UpdateParent(const engine::Node& parent) const { node_.SetParent(parent); }
    // The parent comes first, because the index counts among that parent's children.
    void ResetParent() const {
        node_.SetParent(baseParent_);
        node_.SetSiblingIndex(baseIndex_);
    }
    void AddCall(engine::Delegate<> call) const { button_->onClick.Add(std::move(call)); }
    void RemoveCall(const engine::Delegate<>& call) const { button_->onClick.Remove(call); }
    const engine::Node& GetNode() const { return node_; }

protected:
    // Call it while the node is in its normal place, since that is where `ResetParent` will return
    // it.
    void Bind(const engine::Node& node, std::string_view buttonPath, engine::Delegate<> click) {
        node_ = node;
        baseParent_ = node.Parent();
        baseIndex_ = node.SiblingIndex();
        button_ = engine::OnClick(node, buttonPath, std::move(click));
    }
    void SetInteractable(bool interactable) const { button_->SetInteractable(interactable); }

private:
    engine::Node node_;
    engine::Node baseParent_;
    int baseIndex_ = 0;
    engine::Ref<engine::Button> button_;
};

} // namespace game

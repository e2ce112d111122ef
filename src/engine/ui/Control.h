#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Something that answers a tap on its node, or on a node below it that takes taps.
class Control : public Component {
public:
    /// One that isn't still keeps taps from what lies behind it.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool Usable() const { return interactable_ && Running(); }

    void Configure(Attributes& attributes) override;

    /// The finger came down on it, at a point of the screen.
    virtual void Press(Vec2 /*point*/) {}
    virtual void Drag(Vec2 /*point*/) {}
    /// The press is over, with or without a click.
    virtual void Release() {}
    virtual void Click() {}

protected:
    void Awake() override;
    virtual void ShowInteractable();

private:
    bool interactable_ = true;
};

} // namespace engine

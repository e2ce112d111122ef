#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

namespace game {

/// What every pop-up does with its panel: open with the panel's clip, and close at once or by shrinking its child
/// "Content". A controller keeps one as a member and binds it in each scene.
class Popup {
public:
    /// Hides the panel. `opened` runs at the end of each opening clip.
    void Bind(const engine::Node& panel, engine::Action opened = {});

    /// Shows the panel and plays its clip from the start, also in the middle of closing.
    void Open() const;
    void Hide() const;
    /// Shrinks "Content" to nothing, taking no more taps, then hides the panel and calls back.
    void Shrink(engine::Action closed = {}, float seconds = 0.2f) const;

    bool IsShowing() const { return panel_.IsActive(); }
    bool IsClosing() const { return shield_.IsActive(); }
    const engine::Node& Panel() const { return panel_; }

private:
    void StopClosing() const;

    engine::Node panel_;
    engine::Node content_;
    engine::Node shield_;
    engine::Vec2 restScale_{1};
};

} // namespace game

/*
 * Opens a panel with its animator's clip and closes it with a tween on "Content". The shield node
 * carries the closing state: it is active exactly while a shrink runs, blocks taps, and owns the
 * tween so that StopClosing can find it.
 */
#include "app/widgets/Popup.h"

#include "app/widgets/AnimationCall.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"

namespace game {

using namespace engine;

void Popup::Bind(const Node& panel, Action opened) {
    // Binding the same panel again keeps its shield instead of stacking up a second one.
    if (panel != panel_) {
        // Over the whole panel while it closes, so that a second tap can't do again what the first one did.
        shield_ = Node::Create("ClosingShield", panel);
        shield_.SetSize(Vec2(10000));
        shield_.SetTakesTaps(true);
    }
    panel_ = panel;
    content_ = panel.Find("Content");
    restScale_ = content_.Scale();
    Hide();

    if (const auto animator = panel.Get<Animator>()) {
        animator->SetEnabled(false);
        AnimationCall::On(panel, [animator, opened = std::move(opened)] {
            animator->SetEnabled(false);
            if (opened) opened();
        });
    }
}

void Popup::Open() const {
    // A shrink still under way would go on scaling the content of the reopened panel.
    StopClosing();
    panel_.Show();
    panel_.Get<Animator>()->Play();
}

void Popup::Hide() const {
    StopClosing();
    panel_.Hide();
}

void Popup::Shrink(Action closed, float seconds) const {
    // A second request while closing is dropped together with its callback.
    if (IsClosing()) return;
    // Keeps an opening clip that still runs from working against the tween.
    panel_.Get<Animator>()->SetEnabled(false);
    shield_.Show();
    const auto resize = [content = content_, from = content_.Scale()](float share) { content.SetScale(from * share); };
    // The copy of this Popup holds the nodes bound now, so the right panel is hidden even if
    // another is bound meanwhile. Hiding comes before the callback, which may therefore open the
    // panel again.
    Tween::Value(shield_, 1, 0, seconds, resize).Then([self = *this, closed = std::move(closed)] {
        self.Hide();
        if (closed) closed();
    });
}

void Popup::StopClosing() const {
    if (!IsClosing()) return;
    Tween::KillAll(shield_);
    shield_.Hide();
    // The shrink leaves the content smaller, down to nothing at its end, so the next opening needs
    // its resting scale back.
    content_.SetScale(restScale_);
}

} // namespace game

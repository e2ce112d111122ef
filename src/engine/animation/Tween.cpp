/*
 * Builds tweens and changes them through weak handles. Each factory gives `Start` a way to read
 * and a way to write one value; `Start` wraps them in a step function and hands it to `Tweens`,
 * which holds the state and runs it. The chained setters and the playback controls all go through
 * `Edit`, which does nothing once the state is gone.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"

namespace engine {

template<class T, class Get, class Set>
Tween Tween::Start(const Node& node, T to, float seconds, Get get, Set set) {
    // A dead node gives an empty handle, on which further chained calls have no effect.
    if (!node) return {};
    // `from` stays empty until the first step, so a delayed tween starts from where the node is by
    // then, not from where it was when the tween was made. `std::invoke` lets the factories pass
    // member functions and lambdas alike.
    auto apply = [node, to, get, set, from = std::optional<T>()](float share) mutable {
        if (!from) from = std::invoke(get, node);
        // At the end `to` is set as given, free of the rounding of `Lerp`.
        std::invoke(set, node, share == 1 ? to : Lerp(*from, to, share));
    };
    return Tween(Tweens::Get().Add({node, std::max(seconds, 0.0f), std::move(apply)}));
}

template<class Change>
Tween Tween::Edit(Change change) const {
    // The lock keeps the state alive while it is changed. The handle returned shares that state,
    // so the calls can be chained in any order.
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

Tween Tween::Move(const Node& node, Vec2 to, float seconds) {
    return Start(node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::MoveX(const Node& node, float to, float seconds) {
    return Start(
        node, to, seconds, [](const Node& n) { return n.Position().x; }, &Node::SetX);
}

Tween Tween::MoveY(const Node& node, float to, float seconds) {
    return Start(
        node, to, seconds, [](const Node& n) { return n.Position().y; }, &Node::SetY);
}

Tween Tween::MoveInWorld(const Node& node, Vec2 to, float seconds) {
    return Start(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tween::Scale(const Node& node, Vec2 to, float seconds) {
    return Start(node, to, seconds, &Node::Scale, [](const Node& n, Vec2 scale) { n.SetScale(scale); });
}

Tween Tween::Rotate(const Node& node, float degrees, float seconds) {
    return Start(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Tween::SizeDelta(const Node& node, Vec2 to, float seconds) {
    return Start(node, to, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween Tween::Opacity(const Node& node, float to, float seconds) {
    return Start(node, to, seconds, &Node::Opacity, &Node::SetOpacity);
}

Tween Tween::Fade(const Node& node, float alpha, float seconds) {
    // The graphic is looked up once, here, and both lambdas hold on to it.
    const auto graphic = node.Require<Graphic>();
    return Start(
        node, alpha, seconds, [graphic](const Node&) { return graphic->GetColor().a; },
        [graphic](const Node&, float value) { graphic->SetAlpha(value); });
}

// The colour includes its alpha, so a `Fade` running on the same node would compete with this.
Tween Tween::Tint(const Node& node, Color to, float seconds) {
    const auto graphic = node.Require<Graphic>();
    return Start(
        node, to, seconds, [graphic](const Node&) { return graphic->GetColor(); },
        [graphic](const Node&, Color value) { graphic->SetColor(value); });
}

Tween Tween::Fill(const Node& node, float amount, float seconds) {
    const auto image = node.Require<Image>();
    return Start(
        node, amount, seconds, [image](const Node&) { return image->FillAmount(); },
        [image](const Node&, float value) { image->SetFillAmount(value); });
}

// The start is the given `from`, not anything read from the node. `set` must not be empty, since
// calling an empty `std::function` throws.
Tween Tween::Value(const Node& node, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(
        node, to, seconds, [from](const Node&) { return from; },
        [set = std::move(set)](const Node&, float value) { set(value); });
}

void Tween::KillAll(const Node& node) {
    if (node) Tweens::Get().Kill(node);
}

Tween Tween::With(Ease ease) const {
    return Edit([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::After(float delaySeconds) const {
    return Edit([&](TweenState& state) { state.delay = delaySeconds; });
}

// Going there and back once takes `plays` of 2 with `BackAndForth`.
Tween Tween::Loop(int plays, Looping looping) const {
    return Edit([&](TweenState& state) {
        state.plays = plays;
        state.looping = looping;
    });
}

// There is one callback for each tween; a second call replaces the first.
Tween Tween::Then(Action call) const {
    return Edit([&](TweenState& state) { state.completed = std::move(call); });
}

Tween Tween::Keep() const {
    return Edit([](TweenState& state) { state.keep = true; });
}

void Tween::PlayForward() const {
    Edit([](TweenState& state) { state.direction = 1; });
}

// Only the direction changes, so a tween at 0.2 seconds heads back from there.
void Tween::PlayBackwards() const {
    Edit([](TweenState& state) { state.direction = -1; });
}

void Tween::Pause() const {
    Edit([](TweenState& state) { state.direction = 0; });
}

// Sets only the time and direction. The start value that the step function has noted remains, so
// the tween runs from there again and not from the node's present value.
void Tween::Restart() const {
    Edit([](TweenState& state) { state.time = 0; }).PlayForward();
}

// Only marks the state; nothing is removed here.
void Tween::Kill() const {
    Edit([](TweenState& state) { state.killed = true; });
}

// False too for a handle that never had a tween.
Tween::operator bool() const {
    const auto state = state_.lock();
    return state && state->Alive();
}

} // namespace engine

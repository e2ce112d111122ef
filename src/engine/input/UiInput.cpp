/*
 * Follows one press from Down to Up or Cancel and decides whether it is a click, a scroll or a
 * drag inside the focused field. Down picks the control and the scroll view under the finger, Move
 * gives up the press once the finger has gone far enough, and Up clicks if the press is still
 * there. Keys go to the focused field, except those that end the edit or move on to another field.
 */
#include "engine/input/UiInput.h"

#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// On a screen 1000 pixels wide, a press turns into a drag beyond 28 pixels from its start.
constexpr float kDragThreshold = 0.028f; // of the screen's width

/// The fields that a tap could reach, in drawing order.
void CollectFields(const Node& node, std::vector<Ref<InputField>>& fields) {
    if (!node.IsVisible()) return;
    // The field must be what a tap at its centre would reach, so one that is covered there is left
    // out of the Tab order.
    if (const auto field = node.Get<InputField>();
        field && field->Usable() && NearestAbove<InputField>(NodeTakingTapAt(node.ScreenRect().Centre())) == field)
        fields.push_back(field);
    for (const Node& child : node.Children()) CollectFields(child, fields);
}

} // namespace

void UiInput::Down(Vec2 point) {
    // The edit ends first: what it checks may be what enables the button under the finger.
    if (NearestAbove<Control>(NodeTakingTapAt(point)) != focused_) Focus({});

    // Looked up again, because ending the edit may have changed what lies under the finger.
    const Node hit = NodeTakingTapAt(point);
    start_ = last_ = point;
    dragging_ = false;
    scrolled_ = NearestAbove<ScrollView>(hit);
    scrolled_->Grab();
    pressed_ = NearestAbove<Control>(hit);
    if (!pressed_->Usable()) pressed_ = {};
    Focus(pressed_->GetNode().Get<InputField>());
    pressed_->Press(point);
}

void UiInput::Move(Vec2 point) {
    // A press in the focused field stays with that field and never turns into scrolling.
    if (pressed_ && pressed_ == focused_) return pressed_->Drag(point);
    if (!dragging_ && Length(point - start_) <= kDragThreshold * Screen::Get().Size().x) return;
    dragging_ = true;
    if (pressed_) std::exchange(pressed_, {})->Release();
    // last_ does not follow the finger below the threshold, so the first drag covers the whole way
    // from the start.
    if (scrolled_) scrolled_->Drag(last_, point);
    last_ = point;
}

void UiInput::Up(Vec2 point) {
    // A finger may lift far from its last known place; this makes such a jump a drag instead of a
    // click.
    Move(point);
    // Copied because Cancel empties pressed_. The click comes last, when the press is already
    // over.
    const Ref<Control> pressed = pressed_;
    Cancel();
    if (pressed->Usable() && NearestAbove<Control>(NodeTakingTapAt(point)) == pressed) pressed->Click();
}

void UiInput::Cancel() {
    std::exchange(pressed_, {})->Release();
    std::exchange(scrolled_, {})->Drop();
}

void UiInput::Focus(const Ref<InputField>& field) {
    if (field == focused_) return;
    // focused_ is already empty while EndEdit runs, so a call back into Focus from there cannot
    // end the same edit twice.
    std::exchange(focused_, {})->EndEdit();
    focused_ = field;
    focused_->BeginEdit();
}

void UiInput::HandleKey(const KeyEvent& event) {
    if (event.key == Key::Enter || event.key == Key::Escape) {
        Focus({});
    } else if (event.key == Key::Tab) {
        Focus(NextField(event.shift ? -1 : 1));
        focused_->HandleKey({.key = Key::A, .control = true});
    } else {
        focused_->HandleKey(event);
    }
}

void UiInput::DropFocusIfUnusable() {
    if (focused_ && !focused_->Usable()) Focus({});
}

Ref<InputField> UiInput::NextField(int step) const {
    std::vector<Ref<InputField>> fields;
    for (const Node& root : Scenes::Get().Roots()) CollectFields(root, fields);
    const auto current = std::ranges::find(fields, focused_);
    // Without a current field in the list, either direction starts at the first. Past an end there
    // is no wrapping: from the last of three fields, 2 + 1 is out of range and nobody gets the
    // focus.
    const auto next = current == fields.end() ? 0 : current - fields.begin() + step;
    return next >= 0 && next < std::ssize(fields) ? fields[next] : Ref<InputField>();
}

} // namespace engine

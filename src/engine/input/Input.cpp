/*
 * Turns queued platform events into the touches, pointer and keys of one frame, and passes them on
 * to the UI. BeginFrame clears what lasts a single frame, handles the events in the order they
 * were pushed, then lets AdvancePinch add the fingers that the wheel imitates. Real fingers come
 * first: while one is in the list, there is no pinch.
 */
#include "engine/input/Input.h"

#include "engine/input/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {
// The pinch uses this number and the next, so it starts one below the maximum to keep kPinchFinger
// + 1 from overflowing.
constexpr long kPinchFinger = std::numeric_limits<long>::max() - 1;
constexpr int kPinchFramesPerNotch = 4;
constexpr int kLongestPinch = 24;
constexpr float kPinchStep = 8;
} // namespace

Node Input::TapTarget(Vec2 point) const {
    const auto control = NearestAbove<Control>(NodeTakingTapAt(point));
    return control->Usable() ? control->GetNode() : Node();
}

void Input::BeginFrame() {
    pointerDown_ = pointerUp_ = false;
    keysDown_ = 0;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    // Began and Moved hold for one frame; a finger without an event in this one reads as
    // Stationary.
    for (Touch& touch : touches_) touch.phase = Touch::Phase::Stationary;

    // Comes before the events, so that a field which has become unusable no longer has the focus
    // when this frame's keys arrive.
    ui_.DropFocusIfUnusable();
    // Events pushed while these are handled land in the other vector: they wait for the next frame
    // and do not disturb the loop.
    handling_.swap(queue_);
    for (const InputEvent& event : handling_) std::visit([this](const auto& each) { Handle(each); }, event);
    handling_.clear();
    AdvancePinch();
}

void Input::Handle(const TouchEvent& event) {
    const auto down = [](const Touch& touch) { return touch.phase != Touch::Phase::Ended; };
    const auto touch =
        std::ranges::find_if(touches_, [&](const Touch& each) { return each.finger == event.finger && down(each); });

    if (event.phase == TouchEvent::Phase::Down) {
        const bool first = std::ranges::none_of(touches_, down);
        if (touch != touches_.end() || !(first || multiTouch_)) return;
        // Nothing is down, so only ended touches can be left. Dropping them makes the new finger
        // stand alone, even if the last one lifted in this same frame.
        if (first) touches_.clear();
        touches_.push_back({event.finger, event.position});
        // A second finger makes a gesture of it, not a tap.
        if (!first) return ui_.Cancel();
        pointerFinger_ = event.finger;
        pointer_ = event.position;
        pointerDown_ = true;
        return ui_.Down(event.position);
    }
    if (touch == touches_.end()) return;

    const bool lifted = event.phase != TouchEvent::Phase::Move;
    // A finger that moves in the frame it came down in stays Began, so that readers do not miss
    // its start.
    if (lifted)
        touch->phase = Touch::Phase::Ended;
    else if (touch->phase == Touch::Phase::Stationary && touch->position != event.position)
        touch->phase = Touch::Phase::Moved;
    touch->position = event.position;

    // Other fingers update their own touch and nothing else. If the pointer's finger lifts while
    // others stay down, there is no pointer until all are up and a new one lands.
    if (pointerFinger_ != event.finger) return;
    pointer_ = event.position;
    if (!lifted) return ui_.Move(event.position);
    pointerFinger_.reset();
    pointerUp_ = true;
    if (event.phase == TouchEvent::Phase::Up)
        ui_.Up(event.position);
    else
        ui_.Cancel();
}

void Input::Handle(const WheelEvent& event) {
    if (const auto list = NearestAbove<ScrollView>(NodeTakingTapAt(event.position))) return list->Wheel(event.steps);
    if (!multiTouch_ || pointerFinger_ || event.steps == 0) return;

    const bool spreading = event.steps > 0;
    // One step gives 4 frames and half a step 2; six steps or more reach the cap of 24. The cap is
    // applied before the cast, so a huge step cannot overflow the int.
    const int frames =
        static_cast<int>(std::ceil(std::min(std::abs(event.steps) * kPinchFramesPerNotch, float{kLongestPinch})));
    if (pinch_.framesLeft == 0) {
        pinch_ = {.centre = event.position, .gap = 2 * kLongestPinch * kPinchStep, .landing = true};
        // A listener has nothing to compare a pinch's first frame with and may take it for a spread; these undo that.
        if (!spreading) pinch_.framesLeft = 2;
    } else if (pinch_.spreading != spreading) {
        // Turning the wheel the other way drops the frames still to come but keeps the gap, so the
        // fingers turn back from where they are.
        pinch_.framesLeft = 0;
    }
    pinch_.spreading = spreading;
    pinch_.framesLeft = std::min(pinch_.framesLeft + frames, kLongestPinch);
}

void Input::AdvancePinch() {
    // The imitated fingers are taken out and put back each frame, so the next test sees only the
    // real ones.
    std::erase_if(touches_, [](const Touch& touch) { return touch.finger >= kPinchFinger; });
    if (!multiTouch_ || !touches_.empty()) pinch_.framesLeft = 0;
    if (pinch_.framesLeft == 0) return;
    // As on a screen, where one finger alone tells a listener that a new pinch begins.
    if (std::exchange(pinch_.landing, false))
        return touches_.push_back({kPinchFinger, pinch_.centre - Vec2(pinch_.gap / 2, 0), Touch::Phase::Began});
    --pinch_.framesLeft;
    // Spreading adds a fixed 8 pixels a frame. Closing takes 3 percent off, so the gap never goes
    // below zero: 384 becomes 372.48.
    pinch_.gap = pinch_.spreading ? pinch_.gap + kPinchStep : pinch_.gap * 0.97f;
    const Vec2 half{pinch_.gap / 2, 0};
    touches_.push_back({kPinchFinger, pinch_.centre - half, Touch::Phase::Moved});
    touches_.push_back({kPinchFinger + 1, pinch_.centre + half, Touch::Phase::Moved});
}

void Input::Handle(const KeyEvent& event) {
    // Must come before HandleKey, which may end the edit: the Enter that closes a field would
    // otherwise count as a key for the game too.
    if (!ui_.Focused()) keysDown_ |= 1u << static_cast<int>(event.key);
    ui_.HandleKey(event);
}

void Input::Handle(const TextEvent& event) {
    ui_.Focused()->Type(event.text);
}

void Input::Handle(const FocusLostEvent&) {
    ui_.Focus({});
}

} // namespace engine

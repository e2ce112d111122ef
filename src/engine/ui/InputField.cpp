/*
 * Edits text held as code points, so that positions count characters and not bytes. The selection
 * lies between `caret_` and `anchor_`, which are equal when nothing is selected. Typing and
 * deleting go through `Replace`, which ends in `MoveCaret` and so in `Refresh`, where the stretch
 * that fits the label is chosen. Taps and the highlight are measured on that stretch, so they rely
 * on the last `Refresh`.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/layout/Attributes.h"
#include "engine/outside/Device.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

std::string InputField::GetText() const {
    return utf8::Encode(text_);
}

void InputField::SetText(std::string_view text) {
    text_ = utf8::Decode(text);
    // The old caret could lie past the end of the new text. Neither `Accepts` nor `onValueChanged`
    // plays a part here.
    MoveCaret(text_.size(), false);
}

void InputField::SetPassword(bool password) {
    password_ = password;
    Refresh();
}

void InputField::Configure(Attributes& attributes) {
    Control::Configure(attributes);
    attributes.Read("password", password_);
    attributes.Read("limit", limit_);
    attributes.Choose("content", content_, {"any", "decimal", "integer"});
}

void InputField::Awake() {
    Control::Awake();
    label_ = GetNode().Require<Text>("Text");
    focused_ = false;
    Refresh();
}

void InputField::Press(Vec2 point) {
    MoveCaret(IndexAt(point), false);
}

void InputField::Drag(Vec2 point) {
    MoveCaret(IndexAt(point), true);
}

void InputField::BeginEdit() {
    focused_ = true;
    Refresh();
}

void InputField::EndEdit() {
    // The flag is cleared before the listeners run, so an `EndEdit` from one of them does nothing.
    if (!std::exchange(focused_, false)) return;
    Refresh();
    onEndEdit(GetText());
}

void InputField::Type(std::string_view text) {
    Replace(utf8::Decode(text));
}

void InputField::HandleKey(const KeyEvent& event) {
    const auto [from, to] = std::minmax({caret_, anchor_});
    // Stops at 0, where taking one from an unsigned position would wrap round.
    const std::size_t before = caret_ - (caret_ > 0);
    const std::size_t after = caret_ + (caret_ < text_.size());
    // With 2 to 5 selected and no shift, Left goes to 2 and Right to 5 instead of one step from
    // the caret.
    const bool collapses = from != to && !event.shift;
    switch (event.key) {
    case Key::Left: return MoveCaret(collapses ? from : before, event.shift);
    case Key::Right: return MoveCaret(collapses ? to : after, event.shift);
    case Key::Home: return MoveCaret(0, event.shift);
    case Key::End: return MoveCaret(text_.size(), event.shift);
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected and then removed like any
        // selection. At the end of the text that Delete points to, or at the start for Backspace,
        // the range stays empty.
        if (from == to) anchor_ = event.key == Key::Backspace ? before : after;
        return Replace({});
    default: break;
    }
    if (!event.control) return;
    if (event.key == Key::A) {
        anchor_ = 0;
        MoveCaret(text_.size(), true);
    }
    // Cutting copies first, because `Replace` takes the selection away.
    if (event.key == Key::C || event.key == Key::X) Copy();
    if (event.key == Key::X) Replace({});
    if (event.key == Key::V) Type(Device::Get().Clipboard());
}

bool InputField::Accepts(char32_t character) const {
    // A limit of 0 or less means none.
    if (character < ' ' || character == 0x7F || (limit_ > 0 && std::ssize(text_) >= limit_)) return false;
    if (content_ == Content::Any || (character >= '0' && character <= '9')) return true;
    // Decimal text takes one point: after "1.5" a second is refused.
    return content_ == Content::Decimal && character == '.' && text_.find('.') == std::u32string::npos;
}

void InputField::Replace(std::u32string_view typed) {
    const std::u32string old = text_;
    std::size_t at = std::min(caret_, anchor_);
    // The selection goes before anything is judged, so its room and its decimal point are free
    // again. With a limit of 5, "12345" with two characters selected takes 6 and 7 of a pasted
    // "678" and refuses the 8.
    text_.erase(at, std::max(caret_, anchor_) - at);
    for (const char32_t character : typed)
        if (Accepts(character)) text_.insert(at++, 1, character);
    MoveCaret(at, false);
    // Input that was refused, or that restores the same text, tells nobody.
    if (text_ != old) onValueChanged(GetText());
}

void InputField::MoveCaret(std::size_t to, bool select) {
    caret_ = to;
    if (!select) anchor_ = to;
    Refresh();
}

void InputField::Copy() const {
    const auto [from, to] = std::minmax(caret_, anchor_);
    if (!password_ && from != to) Device::Get().SetClipboard(utf8::Encode(text_.substr(from, to - from)));
}

float InputField::OffsetOf(std::size_t index) const {
    // A position outside the shown stretch counts as its nearer end, so a selection that runs on
    // out of sight is highlighted up to there.
    const std::size_t count = std::clamp(index, firstShown_, firstShown_ + shown_.size()) - firstShown_;
    // The room left over shifts the text: 60 wide in a label of 100 with an alignment of 0.5, it
    // begins at 20.
    const float spare = label_->GetNode().Size().x - label_->WidthOf(shown_);
    return spare * label_->Alignment() + label_->WidthOf(std::u32string_view(shown_).substr(0, count));
}

std::size_t InputField::IndexAt(Vec2 point) const {
    const Node node = label_->GetNode();
    // Brings the point into the label's own space, whatever its scale or rotation, and counts from
    // its left edge as `OffsetOf` does.
    const float x = node.ScreenTransform().Inverse()(point).x - node.LocalRect().min.x;
    // Steps past characters whose middle lies left of the point, so a tap on the right half of one
    // puts the caret behind it.
    std::size_t index = firstShown_;
    while (index < firstShown_ + shown_.size() && x > (OffsetOf(index) + OffsetOf(index + 1)) / 2) ++index;
    return index;
}

void InputField::Refresh() {
    // There is no label before `Awake`, which refreshes once it has one.
    if (!label_) return;
    // One dot for each character, so positions in `all` and `text_` agree.
    const std::u32string all = password_ ? std::u32string(text_.size(), U'•') : text_;
    const float room = label_->GetNode().Size().x;
    const auto fits = [&](std::size_t from, std::size_t to) {
        // A label without width counts as having room for everything.
        return room <= 0 || label_->WidthOf(std::u32string_view(all).substr(from, to - from)) <= room;
    };

    // The longest stretch that fits, moved no further than it takes to keep the caret in it.
    std::size_t end = focused_ ? caret_ : 0;
    // Take "abcdefgh" with room for four equal characters. With the caret at 6 the start walks
    // back from 6 to 2 and "cdef" shows; with the caret then at 4 it may go back no further than
    // 2, the end grows to 6 again, and the view stays still. The last loop fills room left when
    // the text ends early. Without focus the stretch begins at 0.
    const std::size_t earliest = focused_ ? std::min(firstShown_, caret_) : 0;
    firstShown_ = end;
    while (firstShown_ > earliest && fits(firstShown_ - 1, end)) --firstShown_;
    while (end < all.size() && fits(firstShown_, end + 1)) ++end;
    while (firstShown_ > 0 && fits(firstShown_ - 1, end)) --firstShown_;
    shown_ = all.substr(firstShown_, end - firstShown_);

    label_->SetText(utf8::Encode(shown_));
    label_->SetHighlight(std::nullopt);
    GetNode().Find("Placeholder").SetActive(text_.empty());
    GetNode().Find("Focus").SetActive(focused_);
    // Starting over keeps the caret visible right after it moves.
    blink_ = 0;
}

void InputField::Animate(float seconds) {
    if (!focused_) return;
    blink_ = std::fmod(blink_ + seconds, 1.0f);
    // A highlight with both ends alike is the caret, shown for 0.6 s of each second; a real
    // selection doesn't blink.
    const auto [from, to] = std::minmax(caret_, anchor_);
    if (from != to || blink_ < 0.6f)
        label_->SetHighlight(Text::Highlight{OffsetOf(from), OffsetOf(to)});
    else
        label_->SetHighlight(std::nullopt);
}

} // namespace engine

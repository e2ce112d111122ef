#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

/// One line of typed text, shown in the child "Text", with the child "Placeholder" while it is empty. A child
/// "Focus", if any, shows while it has the keyboard. An edit ends on Enter, Tab or the loss of focus.
class InputField : public Control {
public:
    std::string GetText() const;
    /// Raises no event.
    void SetText(std::string_view text);
    void SetPassword(bool password);
    bool Focused() const { return focused_; }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void Configure(Attributes& attributes) override;
    void Press(Vec2 point) override;
    void Drag(Vec2 point) override;

    // Called by `Input`, which decides who has the keyboard.
    void BeginEdit();
    void EndEdit();
    void Type(std::string_view text);
    void HandleKey(const KeyEvent& event);

private:
    enum class Content { Any, Decimal, Integer };

    void Awake() override;
    void Animate(float seconds) override;

    bool Accepts(char32_t character) const;
    void Replace(std::u32string_view typed);
    void MoveCaret(std::size_t to, bool select);
    void Copy() const;
    std::size_t IndexAt(Vec2 point) const;
    float OffsetOf(std::size_t index) const;
    void Refresh();

    std::u32string text_;
    bool password_ = false;
    int limit_ = 256;
    Content content_ = Content::Any;

    Ref<Text> label_;
    bool focused_ = false;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;     // the other end of the selection
    std::size_t firstShown_ = 0; // a long text scrolls by characters
    std::u32string shown_;
    float blink_ = 0;
};

} // namespace engine

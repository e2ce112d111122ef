#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <optional>

namespace engine {

/// Shows UTF-8 text within its node's rectangle, with an outline and a shadow if wanted. Text that doesn't fit
/// shrinks, and at last ends in an ellipsis; it is never cut off.
class Text : public Graphic {
public:
    /// A stretch of the line that an input field marks, in units from the left edge; a caret when it has no width.
    struct Highlight {
        float from = 0;
        float to = 0;
    };

    std::string GetText() const { return text_; }
    void SetText(std::string_view text);
    float FontSize() const { return style_.size; }
    void SetFontSize(float size);
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color) { outlineColor_ = color; }

    /// Of one line in this text's font and size.
    float WidthOf(std::u32string_view line) const { return TextLayout::Width(line, style_.font) * style_.size; }
    /// The share of the spare width that lies left of the text.
    float Alignment() const { return style_.align; }
    void SetHighlight(std::optional<Highlight> highlight) { highlight_ = highlight; }

    void Configure(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    enum class Grow { Width, Height, None };

    void Awake() override { Changed(); }
    void Changed();
    const TextLayout& Arranged(Vec2 size) const;
    void DrawHighlight(Painter& painter, const Rect& rect, Highlight highlight) const;

    std::string text_;
    TextLayout::Style style_;
    float verticalAlign_ = 0.5f; // 0 top, 1 bottom
    float outline_ = 0;
    Color outlineColor_ = kBlack;
    Vec2 shadow_{0};
    std::optional<Color> shadowColor_;
    Grow grow_ = Grow::None;
    float maxWidth_ = 0;
    std::optional<Highlight> highlight_;

    mutable TextLayout layout_;
    mutable std::optional<Vec2> arrangedFor_;
};

} // namespace engine

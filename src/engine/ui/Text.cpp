/*
 * Draws a text with its shadow, outline and highlight, and can size its node to fit the text. The
 * setters of text and font size call Changed, which drops the cached layout and resizes a node
 * that grows. Both Changed and Draw get their layout from Arranged, which lays the text out again
 * only if the cache was dropped or the size differs.
 */
#include "engine/ui/Text.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Painter.h"
#include "engine/scene/NodeData.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

void Text::SetFontSize(float size) {
    style_.size = size;
    Changed();
}

void Text::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("text", text_);
    attributes.Choose("font", style_.font, {"text", "heavy", "title"});
    attributes.Read("font-size", style_.size);
    attributes.Read("min-font-size", style_.minSize);
    attributes.Read("line-spacing", style_.lineSpacing);
    attributes.Read("wrap", style_.wrap);
    attributes.Read("outline", outline_);
    attributes.Read("outline-color", outlineColor_);
    attributes.Read("shadow", shadow_);
    attributes.Read("max-width", maxWidth_);
    attributes.Choose("grow", grow_, {"width", "height", "none"});
    if (Color color; attributes.Read("shadow-color", color)) shadowColor_ = color;
    // The index of the choice is halved into a share: left is 0, center 0.5 and right 1.
    if (int side = 0; attributes.Choose("align", side, {"left", "center", "right"})) style_.align = float(side) / 2;
    if (int side = 0; attributes.Choose("valign", side, {"top", "middle", "bottom"})) verticalAlign_ = float(side) / 2;
}

void Text::Changed() {
    // Arranged compares only sizes, so without this reset a new text or font size would still get
    // the old layout.
    arrangedFor_.reset();
    const NodeData* node = GetNode().Data();
    if (grow_ == Grow::None || !node || !node->awake) return;
    Vec2 size = GetNode().Size();
    const int axis = grow_ == Grow::Width ? 0 : 1;
    // The outline needs room on both sides of the width; Draw takes the same amount off again as
    // its margin.
    size[axis] = Arranged(size).Extent()[axis] + (grow_ == Grow::Width ? 2 * outline_ : 0);
    GetNode().SetSize(size);
}

// A growing side must not limit the text by its present size. Width is limited by maxWidth_
// instead, and a height of 0 sets no limit.
const TextLayout& Text::Arranged(Vec2 size) const {
    if (grow_ == Grow::Width) size.x = maxWidth_;
    if (grow_ == Grow::Height) size.y = 0;
    if (arrangedFor_ != size) layout_.Arrange(text_, style_, size);
    arrangedFor_ = size;
    return layout_;
}

void Text::Draw(Painter& painter, const Rect& rect) const {
    // Drawn before the glyphs so that it lies beneath them, and before the test for empty text so
    // that an empty field still shows its caret.
    if (highlight_) DrawHighlight(painter, rect, *highlight_);
    if (text_.empty()) return;

    const TextLayout& layout = Arranged(rect.Size());
    const float size = layout.FontSize();
    // The outline and shadow shrink with the letters: at size 30 instead of 40, an outline of 4
    // becomes 3.
    const float shrunk = size / style_.size;
    const float outline = outline_ * shrunk;
    const float margin = grow_ == Grow::Width ? outline_ : 0;
    // Glyph positions are relative to the alignment point, so x is the aligned share of the width.
    // For y, the spare height is shared out and FirstBaseline leads down to the baseline: a text
    // 60 high in a rectangle of 100, set to the middle, starts 20 below the top.
    const Vec2 origin{Lerp(rect.min.x + margin, rect.max.x - margin, style_.align),
                      rect.max.y - (rect.Size().y - layout.Extent().y) * verticalAlign_ - layout.FirstBaseline()};
    // Carries only the text's alpha, so the shadow and outline fade with it but keep their own
    // colours.
    const Color fade = kWhite.WithAlpha(GetColor().a);

    painter.UseGlyphs(layout.Glyphs());
    if (shadow_ != Vec2(0))
        painter.Type(style_.font, size, origin + shadow_ * shrunk, outline,
                     shadowColor_.value_or(outlineColor_) * fade);
    if (outline > 0) painter.Type(style_.font, size, origin, outline, outlineColor_ * fade);
    painter.Type(style_.font, size, origin, 0, GetColor());
}

void Text::DrawHighlight(Painter& painter, const Rect& rect, Highlight highlight) const {
    constexpr float kCaretWidth = 4;
    constexpr Color kSelection = Color::Rgb(0x2482F5, 0.35f);
    const bool caret = highlight.from == highlight.to;
    // A caret is widened to kCaretWidth around its point, while a selection keeps its exact ends.
    // Both are 1.2 font sizes high.
    const Vec2 half{caret ? kCaretWidth / 2 : 0, style_.size * 0.6f};
    const Vec2 left{rect.min.x, rect.Centre().y};
    painter.Use(nullptr, caret ? GetColor() : kSelection);
    painter.Box({left + Vec2(highlight.from, 0) - half, left + Vec2(highlight.to, 0) + half}, {});
}

} // namespace engine

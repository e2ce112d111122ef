#pragma once

#include "engine/render/DrawList.h"

#include <string>
#include <string_view>

namespace engine {

/// Breaks a text into lines and places its glyphs so that it fits a box: first by shrinking, and at the smallest
/// size by ending in an ellipsis. It keeps its buffers, so laying out again seldom allocates.
class TextLayout {
public:
    struct Style {
        Font font = Font::Text;
        float size = 48;
        float minSize = 30;
        float lineSpacing = 1;
        bool wrap = false;
        float align = 0.5f; ///< 0 left, 1 right
    };

    /// A side of `box` that is 0 sets no limit.
    void Arrange(std::string_view text, const Style& style, Vec2 box);

    /// Pens are from the point of the first baseline that the lines are aligned on.
    const std::vector<DrawList::Glyph>& Glyphs() const { return glyphs_; }
    /// After shrinking.
    float FontSize() const { return size_; }
    /// The room that the lines take.
    Vec2 Extent() const { return Vec2(width_, lineHeight_ * float(lines_.size())) * size_; }
    /// From the top of that room down to the first baseline.
    float FirstBaseline() const { return (lineHeight_ + capHeight_) * 0.5f * size_; }

    /// In font sizes.
    static float Width(std::u32string_view text, Font font);

private:
    struct Line {
        std::size_t first, end;
        float width;
    };

    /// False when a word had to be split.
    bool Break(float limit, bool wrap);
    std::size_t LinesThatFit(float height) const;
    void Place(const Style& style, Vec2 box);

    std::u32string characters_;
    std::vector<float> advances_;
    std::vector<Line> lines_;
    std::vector<DrawList::Glyph> glyphs_;
    float size_ = 0;
    float width_ = 0; // this and the next two in font sizes
    float lineHeight_ = 0;
    float capHeight_ = 0;
};

} // namespace engine

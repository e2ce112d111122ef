/*
 * Turns UTF-8 into characters and advances, finds a size at which they fit, and places the glyphs.
 * Arrange decodes once, then repeats Break at falling sizes until the lines fit or the smallest
 * size is reached. Place then cuts what is still too long and sets the pens. Widths and heights
 * are in font sizes, so a smaller font leaves the advances as they are and only widens the limits.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Utf8.h"

#include <cmath>
#include <numeric>

namespace engine {

namespace {
constexpr float kLineHeight = 1.3f;
constexpr float kSlack = 0.01f;
constexpr char32_t kEllipsis = U'…';
// Far more than any box holds; keeps a hostile name from costing frames.
constexpr std::size_t kLongestText = 4096;

// Converts a side of the box to font sizes: 480 at size 48 gives 10, plus the slack that keeps
// rounding from rejecting an exact fit.
float Limit(float side, float fontSize) {
    return side > 0 ? side / fontSize + kSlack : INFINITY;
}
} // namespace

float TextLayout::Width(std::u32string_view text, Font font) {
    float width = 0;
    for (const char32_t character : text) width += Fonts::Get().Advance(font, character);
    return width;
}

void TextLayout::Arrange(std::string_view text, const Style& style, Vec2 box) {
    Fonts& fonts = Fonts::Get();
    // Room for a counter to grow in without allocating.
    constexpr std::size_t kUsualLength = 16;
    characters_.reserve(kUsualLength);
    advances_.reserve(kUsualLength);
    glyphs_.reserve(kUsualLength);
    characters_.clear();
    advances_.clear();
    while (!text.empty() && characters_.size() < kLongestText) {
        char32_t character = utf8::Next(text);
        // Control characters, tabs among them, become spaces. A newline stays, since Break ends a
        // line there, and has no advance.
        if (character < ' ' && character != '\n') character = ' ';
        characters_ += character;
        advances_.push_back(character == '\n' ? 0 : fonts.Advance(style.font, character));
    }
    lineHeight_ = kLineHeight * style.lineSpacing;
    capHeight_ = fonts.CapHeight(style.font);

    // A minimum above the wanted size doesn't enlarge the text, and no size falls below 1.
    const float smallest = std::max(std::min(style.minSize, style.size), 1.0f);
    // Sizes fall by about 6 percent and are rounded down, as in 48, 45, 42, and stop at the
    // smallest. That size is accepted even if the text doesn't fit, which leaves the rest to
    // Place.
    for (size_ = std::max(style.size, 1.0f);; size_ = std::max(std::floor(size_ * 0.94f), smallest)) {
        const float limit = Limit(box.x, size_);
        const bool wordsWhole = Break(limit, style.wrap);
        if (size_ <= smallest || (wordsWhole && width_ <= limit && lines_.size() <= LinesThatFit(box.y))) break;
    }
    Place(style, box);
}

bool TextLayout::Break(float limit, bool wrap) {
    lines_.clear();
    width_ = 0;
    bool wordsWhole = true;
    // The bound includes the end itself, so an empty text yields one empty line, and a final
    // newline yields an empty line after it.
    for (std::size_t first = 0; first <= characters_.size();) {
        std::size_t end = first;
        std::size_t lastSpace = first;
        float width = 0;
        bool full = false;
        for (; end < characters_.size() && characters_[end] != '\n'; ++end) {
            if (characters_[end] == ' ') lastSpace = end;
            // The test end > first lets each line take at least one character, however narrow the
            // box, so the loop always advances.
            full = wrap && end > first && width + advances_[end] > limit;
            if (full) break;
            width += advances_[end];
        }
        // Without a space to go back to, the word is split where the line is full. With advances
        // of 1 and a limit of 3.01, "ab cd" is full at "c" and goes back to the space, giving "ab"
        // and "cd".
        const bool split = full && lastSpace == first;
        if (full && !split) end = lastSpace;
        wordsWhole = wordsWhole && !split;

        lines_.push_back({first, end, std::accumulate(advances_.data() + first, advances_.data() + end, 0.0f)});
        width_ = std::max(width_, lines_.back().width);
        // Skips the space or newline that ended the line; after a split there is nothing to skip.
        first = split ? end : end + 1;
    }
    return wordsWhole;
}

std::size_t TextLayout::LinesThatFit(float height) const {
    if (height <= 0) return kLongestText;
    // The last line needs room for its letters, not for the gap to a next one; and one line always shows.
    return std::size_t(std::clamp((Limit(height, size_) - 1) / lineHeight_, 0.0f, float{kLongestText})) + 1;
}

void TextLayout::Place(const Style& style, Vec2 box) {
    const float limit = Limit(box.x, size_);
    const bool linesLost = lines_.size() > LinesThatFit(box.y);
    if (linesLost) lines_.resize(LinesThatFit(box.y));

    glyphs_.clear();
    // Measured again, because lost and shortened lines can change the width that Extent reports.
    width_ = 0;
    Vec2 pen(0);
    for (Line& line : lines_) {
        // The last line kept also gets an ellipsis when lines were dropped after it, even if it
        // fits by itself.
        const bool cut = line.width > limit || (linesLost && &line == &lines_.back());
        if (cut) {
            // The ellipsis is counted first, then characters go from the end until the line fits.
            // Seven advances of 1 and an ellipsis of 1 make 8; a limit of 5.01 leaves four
            // characters and the ellipsis.
            line.width += Fonts::Get().Advance(style.font, kEllipsis);
            while (line.width > limit && line.end > line.first) line.width -= advances_[--line.end];
        }
        width_ = std::max(width_, line.width);
        // Lines start left of the common alignment point by their aligned share: a centred line of
        // width 4 starts at -2.
        pen.x = -line.width * style.align;
        for (std::size_t i = line.first; i < line.end; pen.x += advances_[i++])
            if (characters_[i] != ' ') glyphs_.push_back({characters_[i], pen});
        if (cut) glyphs_.push_back({kEllipsis, pen});
        pen.y -= lineHeight_;
    }
}

} // namespace engine

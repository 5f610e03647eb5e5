#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/fonts.h"

namespace hm::text {

enum class Align : uint8_t { Left, Centre, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

/// How a text is set in its box. Sizes are in the box's units.
struct Format {
    float size = 14;
    /// The text shrinks as far as this to fit its box.
    float minSize = 8;
    Weight weight = Weight::Regular;
    /// With Left, the block of lines stands at the left, but right-to-left lines start at the block's right edge.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;

    bool operator==(const Format&) const = default;
};

/// A glyph and its pen position, measured from the centre of the box, y up.
struct PlacedGlyph {
    GlyphId id;
    /// Index of its first code point in the whole text.
    int cluster = 0;
    float x = 0;
    float y = 0;
    float advance = 0;
    bool rightToLeft = false;
};

/// A text set in a box.
struct Layout {
    std::vector<PlacedGlyph> glyphs;
    /// The font size after shrinking.
    float size = 0;
    int lineCount = 0;
    /// The block of lines, measured like the glyphs.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    /// Even at the smallest size the text leaves the box, or a word had to be split.
    bool overflows = false;
    bool missesGlyphs = false;
};

/// Shapes, wraps, shrinks and aligns `utf8` in a box of the given size. A line feed starts a new paragraph.
Layout LayOut(const Fonts& fonts, std::string_view utf8, const Format& format, float boxWidth, float boxHeight);

}  // namespace hm::text

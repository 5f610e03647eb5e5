/*
 * Turns a UTF-8 string into glyphs positioned inside a box. The text is decoded and cut into
 * paragraphs that are shaped once, in ems; breaking then runs again at each trial size until the
 * block fits or the smallest size is reached. Glyphs are placed only for the final size. The set
 * lines point into the vector of shaped paragraphs, which must stay alive and unmoved until
 * placing is done.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/text/paragraph.h"
#include "platform/text/utf8.h"

namespace hm::text {
namespace {

// Line metrics in ems. A line's box is one em high, with its capitals in the middle.
constexpr float kLineSpacing = 1.16f;
// Measured down from the top of the line's box: at size 10 the baseline lies 8.3 below it.
constexpr float kBaseline = 0.83f;
constexpr float kShrinkStep = 0.5f;

struct Source {
    Paragraph paragraph;
    /// Index of its first code point in the whole text.
    int start;
};

struct SetLine {
    const Source* source;
    Paragraph::Line line;
};

std::vector<Source> ShapeParagraphs(const Fonts& fonts, std::u32string_view points, Weight weight) {
    std::vector<Source> sources;
    // The `<=` gives a text that ends in a line feed its last, empty paragraph: "a\n" yields
    // starts 0 and 2, then stops at 3.
    for (size_t start = 0; start <= points.size();) {
        const size_t end = std::min(points.find(U'\n', start), points.size());
        std::u32string_view paragraph = points.substr(start, end - start);
        if (paragraph.ends_with(U'\r')) paragraph.remove_suffix(1);
        sources.push_back({Paragraph(fonts, paragraph, weight), static_cast<int>(start)});
        start = end + 1;
    }
    return sources;
}

/// Breaks the paragraphs at `layout.size` and notes the block's measures in `layout`.
std::vector<SetLine> BreakLines(const std::vector<Source>& sources, bool wrap, float boxWidth, float boxHeight,
                                Layout& layout) {
    std::vector<SetLine> lines;
    bool splitsWord = false;
    layout.width = 0;
    for (const Source& source : sources) {
        // Paragraphs are measured in ems, so a box 100 wide at size 20 offers 5.
        const float lineWidth = wrap ? boxWidth / layout.size : std::numeric_limits<float>::max();
        for (const Paragraph::Line& line : source.paragraph.Break(lineWidth)) {
            lines.push_back({&source, line});
            layout.width = std::max(layout.width, line.width * layout.size);
            splitsWord |= line.splitsWord;
        }
    }
    constexpr float kTolerance = 0.01f;
    layout.lineCount = static_cast<int>(lines.size());
    // The first line counts one em and each further line one spacing: three lines at size 10 are
    // 33.2 high.
    layout.height = (1 + (layout.lineCount - 1) * kLineSpacing) * layout.size;
    layout.overflows = splitsWord || layout.width > boxWidth + kTolerance || layout.height > boxHeight + kTolerance;
    return lines;
}

/// The share of the spare room that goes before the text: 0, 1/2 or 1.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    // Relies on the order of the enumerators in both enums, which run 0, 1, 2 from left or top.
    return static_cast<float>(alignment) / 2;
}

void PlaceLine(const SetLine& set, Align align, float baseline, Layout& layout) {
    const Paragraph& paragraph = set.source->paragraph;
    if (align == Align::Left && paragraph.rightToLeft()) align = Align::Right;
    // Aligns the line within the block, whose own place in the box is already settled.
    float pen = layout.left + (layout.width - set.line.width * layout.size) * LeadingShare(align);
    for (const ShapedGlyph& glyph : paragraph.Arrange(set.line)) {
        layout.glyphs.push_back({glyph.id, set.source->start + glyph.cluster, pen + glyph.offsetX * layout.size,
                                 baseline + glyph.offsetY * layout.size, glyph.advance * layout.size,
                                 glyph.rightToLeft});
        layout.missesGlyphs |= glyph.id.index == 0;
        pen += glyph.advance * layout.size;
    }
}

}  // namespace

Layout LayOut(const Fonts& fonts, std::string_view utf8, const Format& format, float boxWidth, float boxHeight) {
    Layout layout{.size = format.size};
    if (utf8.empty() || format.size <= 0) return layout;
    const std::vector<Source> sources = ShapeParagraphs(fonts, DecodeUtf8(utf8), format.weight);

    // At least one step, so shrinking never brings the size to zero, by which `BreakLines`
    // divides.
    const float smallest = std::max(format.minSize, kShrinkStep);
    std::vector<SetLine> lines = BreakLines(sources, format.wrap, boxWidth, boxHeight, layout);
    while (layout.overflows && layout.size > smallest) {
        layout.size = std::max(layout.size - kShrinkStep, smallest);
        lines = BreakLines(sources, format.wrap, boxWidth, boxHeight, layout);
    }

    // The spare room is negative when the text is too wide, so centred text then sticks out
    // equally on both sides.
    layout.left = -boxWidth / 2 + (boxWidth - layout.width) * LeadingShare(format.align);
    layout.top = boxHeight / 2 - (boxHeight - layout.height) * LeadingShare(format.verticalAlign);
    float baseline = layout.top - kBaseline * layout.size;
    for (const SetLine& line : lines) {
        PlaceLine(line, format.align, baseline, layout);
        baseline -= kLineSpacing * layout.size;
    }
    return layout;
}

}  // namespace hm::text

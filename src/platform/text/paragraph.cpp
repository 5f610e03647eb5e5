#include "platform/text/paragraph.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace hm::text {
namespace {

struct Directions {
    std::vector<FriBidiLevel> levels;
    bool rightToLeft = false;
};

bool IsSign(char32_t point) {
    return point == U'+' || point == U'-' || point == U'\u2212';
}

/// What may stand between two digits of one number: a decimal point, a thousands mark, a time, a range.
bool IsInnerSeparator(char32_t point) {
    return point == U'.' || point == U',' || point == U':' || point == U'/' || point == U'-' || point == U'\u066B' ||
           point == U'\u066C';
}

bool IsPercent(char32_t point) {
    return point == U'%' || point == U'\u066A';
}

bool IsDigit(FriBidiCharType type) {
    return type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_AN;
}

/// Keeps a number whole, from a sign before it to a percent after it, and reads it from left to right. The standard
/// algorithm leaves the sign to the text around it and, after an Arabic letter, reads "+16" as "16+" and "10-20" as
/// "20-10"; a player expects a gain, a loss or a range to read as it does in any other language.
void KeepNumbersWhole(std::u32string_view points, std::span<const FriBidiCharType> types,
                      std::span<FriBidiLevel> levels) {
    const size_t count = points.size();
    for (size_t first = 0; first < count;) {
        if (!IsDigit(types[first])) {
            ++first;
            continue;
        }
        const size_t start = first > 0 && IsSign(points[first - 1]) ? first - 1 : first;
        size_t end = first + 1;
        while (end < count) {
            if (IsDigit(types[end])) {
                ++end;
            } else if (end + 1 < count && IsInnerSeparator(points[end]) && IsDigit(types[end + 1])) {
                end += 2;
            } else {
                break;
            }
        }
        if (end < count && IsPercent(points[end])) ++end;
        // Digits always stand at an even level, which reads from left to right.
        std::fill(levels.begin() + start, levels.begin() + end, levels[first]);
        first = end;
    }
}

Directions ResolveDirections(std::u32string_view points) {
    const auto count = static_cast<FriBidiStrIndex>(points.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(points.data());
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    Directions directions{std::vector<FriBidiLevel>(count)};
    FriBidiParType base = FRIBIDI_PAR_ON;
    fribidi_get_bidi_types(characters, count, types.data());
    fribidi_get_bracket_types(characters, count, types.data(), brackets.data());
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &base, directions.levels.data())) {
        directions.rightToLeft = FRIBIDI_IS_RTL(base);
        KeepNumbersWhole(points, types, directions.levels);
    }
    return directions;
}

}  // namespace

Paragraph::Paragraph(const Fonts& fonts, std::u32string_view points, Weight weight)
    : points_(points), pen_(points.size() + 1) {
    if (points.empty()) return;
    const Directions directions = ResolveDirections(points);
    rightToLeft_ = directions.rightToLeft;

    const int count = static_cast<int>(points.size());
    for (int start = 0, end = 0; start < count; start = end) {
        const int level = directions.levels[start];
        const uint8_t face = fonts.FaceFor(points[start], weight);
        while (end < count && directions.levels[end] == level && fonts.FaceFor(points[end], weight) == face) ++end;
        runs_.push_back({start, end, level, fonts.Shape(points, start, end - start, face, level % 2 == 1)});
        for (const ShapedGlyph& glyph : runs_.back().glyphs) pen_[glyph.cluster + 1] += glyph.advance;
    }
    std::partial_sum(pen_.begin(), pen_.end(), pen_.begin());
}

bool Paragraph::CanBreakBefore(int index) const {
    if (points_[index] == U' ') return points_[index - 1] != U' ';
    // After a hyphen inside a word, but not after a minus sign.
    return points_[index - 1] == U'-' && index >= 2 && points_[index - 2] != U' ';
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
    const int count = static_cast<int>(points_.size());
    std::vector<Line> lines;
    int start = 0;
    do {
        int end = std::min(start + 1, count);
        while (end < count && Width(start, end + 1) <= width) ++end;
        int wordEnd = end;
        while (wordEnd < count && wordEnd > start && !CanBreakBefore(wordEnd)) --wordEnd;
        const bool splitsWord = wordEnd == start && end < count;
        if (!splitsWord) end = wordEnd;
        lines.push_back({start, end, Width(start, end), splitsWord});
        start = end;
        while (start < count && points_[start] == U' ') ++start;
    } while (start < count);
    return lines;
}

std::vector<ShapedGlyph> Paragraph::Arrange(const Line& line) const {
    std::vector<const Run*> order;
    int highest = 0;
    for (const Run& run : runs_) {
        if (run.end <= line.start || run.start >= line.end) continue;
        order.push_back(&run);
        highest = std::max(highest, run.level);
    }
    // The bidirectional algorithm's last step: from the deepest level up, turn round each stretch that deep.
    for (int level = highest; level >= 1; --level) {
        const auto deep = [level](const Run* run) { return run->level >= level; };
        for (auto first = order.begin(); first != order.end();) {
            first = std::find_if(first, order.end(), deep);
            const auto last = std::find_if_not(first, order.end(), deep);
            std::reverse(first, last);
            first = last;
        }
    }
    std::vector<ShapedGlyph> glyphs;
    for (const Run* run : order) {
        for (const ShapedGlyph& glyph : run->glyphs) {
            if (glyph.cluster >= line.start && glyph.cluster < line.end) glyphs.push_back(glyph);
        }
    }
    return glyphs;
}

}  // namespace hm::text

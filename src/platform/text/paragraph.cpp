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

bool IsDigit(FriBidiCharType type) {
    return type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_AN;
}

/// Gives a plus or minus sign that starts a number the number's level, so that it stands before the digits. The
/// standard algorithm leaves such a sign to the text around it, and in a right-to-left paragraph "+16" would read
/// "16+". The rest of a number keeps the standard order: after an Arabic letter, a percent sign or a range reads as
/// an Arabic reader expects it.
void KeepSignsWithNumbers(std::u32string_view points, std::span<const FriBidiCharType> types,
                          std::span<FriBidiLevel> levels) {
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        if (!IsSign(points[index]) || !IsDigit(types[index + 1])) continue;
        // Between two numbers it is a range or a sum.
        if (index > 0 && IsDigit(types[index - 1])) continue;
        levels[index] = levels[index + 1];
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
        KeepSignsWithNumbers(points, types, directions.levels);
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

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/fonts.h"

namespace hm::text {

/// One paragraph, shaped once and then broken into lines at any width. Everything is measured in ems.
class Paragraph {
public:
    /// The code points from `start` up to `end`, without the spaces at which the line was broken.
    struct Line {
        int start = 0;
        int end = 0;
        float width = 0;
        /// The line ends inside a word, because that word is wider than a line.
        bool splitsWord = false;
    };

    Paragraph(const Fonts& fonts, std::u32string_view points, Weight weight);

    bool rightToLeft() const { return rightToLeft_; }

    /// At least one line, even for an empty paragraph.
    std::vector<Line> Break(float width) const;

    /// The glyphs of a line in the order in which they stand from left to right.
    std::vector<ShapedGlyph> Arrange(const Line& line) const;

private:
    /// A stretch of one direction and one face.
    struct Run {
        int start = 0;
        int end = 0;
        int level = 0;
        std::vector<ShapedGlyph> glyphs;
    };

    float Width(int start, int end) const { return pen_[end] - pen_[start]; }
    bool CanBreakBefore(int index) const;

    std::u32string points_;
    std::vector<Run> runs_;
    /// The width of all code points before each index.
    std::vector<float> pen_;
    bool rightToLeft_ = false;
};

}  // namespace hm::text

/*
 * Lays square pictures out on one white bitmap, left to right and then down, with a strip for a
 * label under each. The constructor fixes the grid from the expected count, which must be at least
 * 1 because the column count later divides. Each Add then fills the next place, so no more than
 * that count may follow.
 */
#include "sheets/contact_sheet.h"

#include <algorithm>

#include "platform/text/text_layout.h"

namespace hm {
namespace {

constexpr int kLabelHeight = 20;
constexpr int kChannels = 4;

}  // namespace

ContactSheet::ContactSheet(int cellSize, int columns, int count)
    : cellSize_(cellSize), columns_(std::min(columns, count)) {
    // Rounds the rows up: 10 pictures of 240 pixels in 8 columns need (10 + 7) / 8 = 2 rows, so
    // 1920 by 520 pixels.
    bitmap_.size = {columns_ * cellSize, (count + columns_ - 1) / columns_ * (cellSize + kLabelHeight)};
    bitmap_.pixels.assign(static_cast<std::size_t>(bitmap_.size.x) * bitmap_.size.y * kChannels, 255);
}

void ContactSheet::Add(const Bitmap& picture, std::string_view label) {
    const glm::ivec2 corner{added_ % columns_ * cellSize_, added_ / columns_ * (cellSize_ + kLabelHeight)};
    ++added_;
    for (int y = 0; y < cellSize_; ++y) {
        // The last pixel column is left white as a gap between neighbours. Rows are found by a
        // stride of cellSize_, so the picture must be exactly that wide.
        std::copy_n(&picture.pixels[y * cellSize_ * kChannels], (cellSize_ - 1) * kChannels,
                    &bitmap_.pixels[((corner.y + y) * bitmap_.size.x + corner.x) * kChannels]);
    }
    Write(label, corner + glm::ivec2(cellSize_ / 2, cellSize_ + kLabelHeight / 2));
}

void ContactSheet::Write(std::string_view label, glm::ivec2 centre) {
    const text::Layout layout =
        text::LayOut(fonts_, label, {.size = 15, .minSize = 6, .weight = text::Weight::Bold, .wrap = false},
                     static_cast<float>(cellSize_), kLabelHeight);
    for (const text::PlacedGlyph& placed : layout.glyphs) {
        const text::GlyphBitmap glyph = fonts_.Rasterise(placed.id, {layout.size});
        const glm::ivec2 corner = centre + glm::ivec2(placed.x, -placed.y) + glm::ivec2(glyph.left, -glyph.top);
        for (int i = 0; i < glyph.width * glyph.height; ++i) {
            const glm::ivec2 at = corner + glm::ivec2(i % glyph.width, i / glyph.width);
            if (at.x < 0 || at.y < 0 || at.x >= bitmap_.size.x || at.y >= bitmap_.size.y) continue;
            std::uint8_t* pixel = &bitmap_.pixels[(at.y * bitmap_.size.x + at.x) * kChannels];
            // Only ever darkens, so overlapping glyphs do not erase each other; the fourth channel
            // stays 255.
            std::fill_n(pixel, 3, std::min<std::uint8_t>(*pixel, 255 - glyph.coverage[i]));
        }
    }
}

}  // namespace hm

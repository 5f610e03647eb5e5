#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace hm::text {

enum class Weight : uint8_t { Regular, Bold };

/// One glyph of one of the font files. Glyph 0 is a file's "missing" box.
struct GlyphId {
    uint8_t face = 0;
    uint16_t index = 0;
};

/// A glyph as the shaper placed it, measured in ems.
struct ShapedGlyph {
    GlyphId id;
    /// Index of the first code point that the glyph stands for.
    int cluster = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
    bool rightToLeft = false;
};

/// How a glyph is to be turned into pixels.
struct GlyphRaster {
    float pixelSize = 0;
    /// Above 0, draws only a band that reaches this many pixels to either side of the shape's edge.
    float outline = 0;
    /// Moves the shape right by a fraction of a pixel.
    float shift = 0;
};

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to the first pixel, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// The game's typefaces: a book face for Latin and Cyrillic, and a fallback for Arabic and symbols, each in two
/// weights. Shaping works in ems and is the same at every resolution; only Rasterise deals in pixels.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// The face that should draw `point`.
    uint8_t FaceFor(char32_t point, Weight weight) const;

    /// Shapes `length` code points of `paragraph` from `start`; the rest is context. Glyphs come left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view paragraph, int start, int length, uint8_t face,
                                   bool rightToLeft) const;

    GlyphBitmap Rasterise(GlyphId glyph, const GlyphRaster& raster) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace hm::text

/*
 * Keeps icons and glyphs as regions of one atlas, rasterising each on its first request at a given
 * size. BeginFrame is the one place that empties the atlas, and it drops every stored region along
 * with it. The parsed icons survive that, so their files are not read again.
 */
#include "platform/ui/drawing/raster_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/content/asset_files.h"
#include "platform/core/log.h"

namespace hm::ui {
namespace {

/// Packs a glyph and its raster, to the eighth of a pixel, into one number.
std::uint64_t KeyOf(text::GlyphId id, const text::GlyphRaster& raster) {
    // Values that round to the same eighth share a raster: 20.5 pixels becomes 164. The masks keep
    // each field inside its own bits of the key.
    const auto eighths = [](float pixels, int bits) {
        return static_cast<std::uint64_t>(std::lround(pixels * 8)) & ((1u << bits) - 1);
    };
    return id.index | std::uint64_t{id.face} << 16 | eighths(raster.shift, 4) << 24 |
           eighths(raster.outline, 16) << 28 | eighths(raster.pixelSize, 20) << 44;
}

}  // namespace

// A clear in the previous call means the atlas now holds just what one frame used. If that is five
// pages, the budget rises from four to six.
void RasterCache::BeginFrame() {
    // What a single frame needs must fit, or every frame would start afresh.
    if (std::exchange(justCleared_, false)) byteBudget_ = std::max(byteBudget_, atlas_.bytes() + Atlas::kPageBytes);
    if (atlas_.bytes() <= byteBudget_) return;
    atlas_.Clear();
    for (auto& [id, icon] : icons_) icon.byHeight.clear();
    glyphs_.clear();
    white_ = {};
    justCleared_ = true;
}

RasterCache::Icon* RasterCache::FindIcon(const Sprite& sprite) {
    // A failed icon stays in the map too, so later calls return null without logging again.
    auto found = icons_.find(sprite.id);
    if (found == icons_.end()) {
        const std::string path = sprite.IconPath();
        found = icons_.emplace(sprite.id, Icon{SvgIcon(assets_.Locate(path).empty() ? "" : assets_.Read(path))}).first;
        if (found->second.svg.size().y <= 0) Log::Error("{} is missing or has no view box", path);
    }
    return found->second.svg.size().y > 0 ? &found->second : nullptr;
}

const Region& RasterCache::IconAt(Icon& icon, float pixelHeight) {
    const Vec2 size = icon.svg.size();
    // A wide icon reaches the size limit by its width first: at 200 by 100 the height may be only
    // half the limit.
    const float tallest = std::floor((Atlas::kLargest - 1) * std::min(size.y / size.x, 1.f));
    const int height = static_cast<int>(std::max(std::min(std::round(pixelHeight), tallest), 1.f));
    const auto [entry, added] = icon.byHeight.try_emplace(height);
    if (added) entry->second = atlas_.Add(icon.svg.Rasterise(height));
    return entry->second;
}

const RasterCache::Glyph& RasterCache::GlyphAt(const text::Fonts& fonts, text::GlyphId id,
                                               const text::GlyphRaster& raster) {
    const auto [entry, added] = glyphs_.try_emplace(KeyOf(id, raster));
    if (added) {
        const text::GlyphBitmap glyph = fonts.Rasterise(id, raster);
        Bitmap bitmap{{glyph.width, glyph.height}};
        // Coverage goes into all four channels, which makes premultiplied white that a vertex
        // colour can tint.
        for (const std::uint8_t coverage : glyph.coverage) bitmap.pixels.insert(bitmap.pixels.end(), 4, coverage);
        entry->second = {atlas_.Add(bitmap), Vec2(glyph.left, -glyph.top)};
    }
    return entry->second;
}

const Region& RasterCache::White() {
    if (white_.texture == 0) {
        constexpr int kSide = 4;
        white_ = atlas_.Add({glm::ivec2(kSide), std::vector<std::uint8_t>(kSide * kSide * 4, 255)});
        // Shrinking the uv to one point keeps neighbouring atlas pixels from bleeding in, however
        // far the region is stretched.
        white_.uv = Rect::Around(white_.uv.centre(), {});
    }
    return white_;
}

}  // namespace hm::ui

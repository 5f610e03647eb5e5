#pragma once

#include <map>
#include <unordered_map>

#include "platform/text/fonts.h"
#include "platform/ui/drawing/atlas.h"
#include "platform/ui/drawing/svg_icon.h"
#include "platform/ui/sprite.h"

namespace hm::ui {

/// Icons and glyphs at the sizes at which they have been drawn, each rasterised once into the atlas.
class RasterCache {
public:
    struct Icon {
        SvgIcon svg;
        std::map<int, Region> byHeight;
    };
    struct Glyph {
        Region region;
        /// From the pen to the top left pixel, y down.
        Vec2 corner{};
    };

    explicit RasterCache(AssetFiles& assets) : assets_(assets) {}

    /// Starts afresh when sizes that are no longer seen have piled up. Regions are good until the next call.
    void BeginFrame();

    /// Null, with an error logged once, when there is no such icon.
    Icon* FindIcon(const Sprite& sprite);
    const Region& IconAt(Icon& icon, float pixelHeight);
    const Glyph& GlyphAt(const text::Fonts& fonts, text::GlyphId id, const text::GlyphRaster& raster);
    /// A region that is plain white.
    const Region& White();

private:
    AssetFiles& assets_;
    Atlas atlas_;
    std::unordered_map<std::string, Icon> icons_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Region white_;
    /// What the atlas may hold before it starts afresh: an hour of play fills about three pages, and this keeps a
    /// game's memory from creeping up over the weeks, as the player opens panel after panel.
    std::size_t byteBudget_ = 4 * Atlas::kPageBytes;
    bool justCleared_ = false;
};

}  // namespace hm::ui

#pragma once

#include "platform/ui/arrangement.h"
#include "platform/ui/drawing/draw_list.h"
#include "platform/ui/drawing/raster_cache.h"
#include "platform/ui/painter.h"

namespace hm {
struct Screen;
}

namespace hm::ui {

/// Turns one widget's drawing into triangles.
///
/// Each thing is laid out in the pixels of its own raster and then mapped to the screen. For a widget at rest that
/// map is a shift by whole pixels, which is what keeps text and frames crisp.
class BatchPainter final : public Painter {
public:
    struct Tools {
        RasterCache& rasters;
        DrawList& list;
        ModelPictures& pictures;
        const text::Fonts& fonts;
        const Screen& screen;
    };

    BatchPainter(const Tools& tools, const Placed& placed);

    Rect rect() const override { return placed_.frame.rect(); }
    void Clip(const Rect& rect) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, Reveal reveal, Shine shine) override;
    void DrawModel(const ModelView& view, const PictureStyle& style, const Rect& rect) override;
    void DrawText(const text::Layout& layout, Vec2 centre, const Ink& ink) override;
    void DrawBox(const Rect& rect, Color color) override;
    void FillScreen(Color color) override;

private:
    /// A rectangle of raster pixels, counted from its top left, and how it gets to the screen.
    struct Sheet {
        Affine toScreen;
        Vec2 size{};
        Color color = kWhite;
        Reveal reveal;
        Shine shine;
    };

    /// The drawn size of a rectangle in raster pixels; zero when nothing of it can be seen.
    Vec2 VisiblePixels(const Rect& rect) const;
    Sheet SheetAt(Vec2 centre, Vec2 pixels, Color color, Reveal reveal = {}, Shine shine = {}) const;
    DrawList::Vertex VertexAt(const Sheet& sheet, Vec2 point, Vec2 uv) const;
    void AddQuad(const Sheet& sheet, unsigned texture, const Rect& quad, const Rect& uv);
    /// Covers the sheet with the region, as far as it is revealed.
    void AddWhole(const Sheet& sheet, const Region& region);
    void AddSweep(const Sheet& sheet, const Region& region);
    void AddSliced(const Sheet& sheet, RasterCache::Icon& icon);
    void AddGlyphs(const text::Layout& layout, Vec2 centre, Color color, float outline, float drop);

    const Tools& tools_;
    const Placed& placed_;
    Rect clip_;
    /// Raster pixels per unit.
    float density_;
};

}  // namespace hm::ui

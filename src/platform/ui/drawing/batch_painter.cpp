/*
 * Turns the drawing calls of one placed widget into textured fans in a draw list. A call measures
 * its rectangle in raster pixels, fetches a picture for that size and lays it on a sheet, whose y
 * runs down and whose map leads to the screen. Quads, sweeps and sliced cells are all cut from
 * such a sheet. The raster density is fixed at construction from the resting scale, so a flourish
 * stretches existing rasters instead of asking for new ones.
 */
#include "platform/ui/drawing/batch_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/ui/canvas.h"

namespace hm::ui {
namespace {

/// Glyphs are rasterised at this many positions within a pixel, which keeps the spacing of letters even.
constexpr float kGlyphPhases = 3;
constexpr float kShineSlant = 0.35f;

/// A scaled widget is rasterised at the next of a few sizes, so that one that grows smoothly reuses its rasters.
float DensityFor(float restingScale, float canvasScale) {
    // Steps grow by a factor of about 1.19: a ratio of 1.1 is rasterised at 1.19. The 0.05 taken
    // off below lets a ratio a hair above a step stay on it.
    constexpr float kStepsPerDoubling = 4;
    const float doublings = std::log2(std::clamp(restingScale / canvasScale, 0.5f, 4.f));
    return canvasScale * std::exp2(std::ceil(doublings * kStepsPerDoubling - 0.05f) / kStepsPerDoubling);
}

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + rect.size() * share;
}

/// The part of `whole` that `part` is of `from`.
Rect SamePart(const Rect& part, const Rect& from, const Rect& whole) {
    return {PointIn(whole, (part.min - from.min) / from.size()), PointIn(whole, (part.max - from.min) / from.size())};
}

}  // namespace

BatchPainter::BatchPainter(const Tools& tools, const Placed& placed)
    : tools_(tools),
      placed_(placed),
      clip_(placed.clip),
      density_(DensityFor(placed.restingScale, CanvasScale(tools.screen))) {}

void BatchPainter::Clip(const Rect& rect) {
    // Successive clips only narrow the area.
    clip_ = clip_.Intersect(placed_.frame.toScreen.Bounds(rect));
}

// Zero means that nothing would show, which callers test on x alone. Anything visible gets at
// least one pixel each way, so thin lines do not vanish.
Vec2 BatchPainter::VisiblePixels(const Rect& rect) const {
    if (rect.empty() || placed_.frame.toScreen.Bounds(rect).Intersect(clip_).empty()) return {};
    return glm::max(glm::round(rect.size() * density_), Vec2(1));
}

BatchPainter::Sheet BatchPainter::SheetAt(Vec2 centre, Vec2 pixels, Color color, Reveal reveal, Shine shine) const {
    const float unit = 1 / density_;
    // Puts the sheet's origin at the rectangle's top left corner and flips y.
    Affine map = placed_.frame.toScreen * Affine{{unit, 0}, {0, -unit}, centre + pixels * Vec2(-unit, unit) / 2.f};
    // Where one raster pixel covers one screen pixel, the origin moves to a whole pixel, so that
    // filtering does not blur the picture. Adding 0.51 instead of 0.5 keeps an origin near 10.5
    // from flickering between 10 and 11 through rounding errors.
    if (glm::distance(map.xAxis, {1, 0}) + glm::distance(map.yAxis, {0, 1}) < 1e-3f) {
        map = {.origin = glm::floor(map.origin + 0.51f)};
    }
    color = glm::clamp(color * placed_.tint, 0.f, 1.f);
    reveal.share = std::clamp(reveal.share, 0.f, 1.f);
    // Colours are premultiplied, like the bitmaps in the atlas.
    return {map, pixels, Color(Vec3(color) * color.a, color.a), reveal, shine};
}

DrawList::Vertex BatchPainter::VertexAt(const Sheet& sheet, Vec2 point, Vec2 uv) const {
    float shine = DrawList::kNoShine;
    if (sheet.shine.width > 0) {
        // The distance from the middle of the band, counted in band widths: at mid-height, a point
        // at 0.6 with the band at 0.5 and 0.2 wide gives 0.5. The slant shifts this with height,
        // so the band leans.
        const float along = (point.x + kShineSlant * (point.y - sheet.size.y / 2)) / sheet.size.x;
        shine = (along - sheet.shine.location) / sheet.shine.width;
    }
    return {sheet.toScreen.Apply(point), uv, sheet.color, placed_.greyed ? 1.f : 0.f, shine};
}

void BatchPainter::AddQuad(const Sheet& sheet, unsigned texture, const Rect& quad, const Rect& uv) {
    Rect shown = quad;
    // Quad and texture are cut alike, so the picture is uncovered and not squeezed. As y runs
    // down, the second case uncovers from the bottom: a share of 0.25 leaves the lowest quarter.
    if (const float share = sheet.reveal.share; share < 1) {
        const bool fromLeft = sheet.reveal.mode == Reveal::Mode::FromLeft;
        shown = quad.Intersect(fromLeft ? Rect{{}, sheet.size * Vec2(share, 1)}
                                        : Rect{sheet.size * Vec2(0, 1 - share), sheet.size});
    }
    if (shown.empty()) return;
    const Rect shownUv = SamePart(shown, quad, uv);
    const auto corner = [&](Vec2 share) { return VertexAt(sheet, PointIn(shown, share), PointIn(shownUv, share)); };
    tools_.list.AddFan(texture, clip_, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void BatchPainter::AddWhole(const Sheet& sheet, const Region& region) {
    if (sheet.reveal.mode == Reveal::Mode::Radial && sheet.reveal.share < 1) return AddSweep(sheet, region);
    AddQuad(sheet, region.texture, {{}, sheet.size}, region.uv);
}

// Uncovers the picture clockwise from the top centre, as a fan around its middle.
void BatchPainter::AddSweep(const Sheet& sheet, const Region& region) {
    const auto vertex = [&](Vec2 share) { return VertexAt(sheet, sheet.size * share, PointIn(region.uv, share)); };
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi));
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge; an eighth of a turn lands on the top right corner.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<DrawList::Vertex> fan{vertex(Vec2(0.5f)), onEdge(0)};
    // Each corner passed needs its own vertex, or the fan would cut across it. A share of 0.5
    // visits the top, the corners at 0.125 and 0.375, then the bottom.
    for (float corner = 0.125f; corner < sheet.reveal.share; corner += 0.25f) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(sheet.reveal.share));
    tools_.list.AddFan(region.texture, clip_, fan);
}

void BatchPainter::AddSliced(const Sheet& sheet, RasterCache::Icon& icon) {
    const Vec2 natural = icon.svg.size();
    const Vec2 slice = *icon.svg.slice();
    // Borders shrink where the sheet has no room for both.
    const Vec2 room = sheet.size / glm::max(2.f * slice, Vec2(1e-3f));
    // Without a vertical slice the icon scales with the sheet's height. Otherwise borders keep
    // their natural size while there is room: a slice of 10 at density 2 wants 20 pixels, but a
    // sheet 30 high allows 15.
    const float scale = slice.y == 0 ? sheet.size.y / natural.y : std::min({density_, room.x, room.y});
    const Region& region = tools_.rasters.IconAt(icon, natural.y * scale);
    if (region.texture == 0) return;

    // Whole pixels keep the cells' seams sharp, and the limit of half the sheet keeps opposite
    // borders from crossing.
    const Vec2 border = glm::min(glm::round(slice * scale), glm::floor(sheet.size / 2.f));
    const Vec2 uvBorder = glm::round(slice / natural * region.size) / region.size * region.uv.size();
    const std::array<Vec2, 4> cuts{Vec2(0), border, sheet.size - border, sheet.size};
    const std::array<Vec2, 4> uvs{region.uv.min, region.uv.min + uvBorder, region.uv.max - uvBorder, region.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            AddQuad(sheet, region.texture, cell(cuts), cell(uvs));
        }
    }
}

void BatchPainter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, Reveal reveal, Shine shine) {
    if (sprite.empty() || reveal.share <= 0) return;
    const Vec2 pixels = VisiblePixels(rect);
    if (pixels.x == 0) return;
    if (sprite.isModel) {
        // A model's picture is square, centred in the rectangle.
        const float side = std::min(pixels.x, pixels.y);
        const Region picture{tools_.pictures.Still(sprite.id, sprite.style, static_cast<int>(side))};
        return AddWhole(SheetAt(rect.centre(), Vec2(side), color, reveal, shine), picture);
    }
    RasterCache::Icon* icon = tools_.rasters.FindIcon(sprite);
    if (!icon) return;
    // A sliced icon fills the rectangle; any other keeps its proportions, so a 20 by 10 icon in
    // 100 by 100 pixels becomes 100 by 50.
    if (icon->svg.slice()) return AddSliced(SheetAt(rect.centre(), pixels, color, reveal, shine), *icon);
    const Vec2 scales = pixels / icon->svg.size();
    const Vec2 fitted = glm::round(icon->svg.size() * std::min(scales.x, scales.y));
    AddWhole(SheetAt(rect.centre(), fitted, color, reveal, shine), tools_.rasters.IconAt(*icon, fitted.y));
}

void BatchPainter::DrawModel(const ModelView& view, const PictureStyle& style, const Rect& rect) {
    const Vec2 pixels = VisiblePixels(rect);
    if (pixels.x == 0) return;
    AddWhole(SheetAt(rect.centre(), pixels, kWhite), {tools_.pictures.Live(view, style, glm::ivec2(pixels))});
}

void BatchPainter::AddGlyphs(const text::Layout& layout, Vec2 centre, Color color, float outline, float drop) {
    // Having no size, the sheet has its origin at the text's centre, from which glyph positions
    // are measured.
    const Sheet sheet = SheetAt(centre, {}, color);
    const float pixelSize = layout.size * density_;
    for (const text::PlacedGlyph& glyph : layout.glyphs) {
        // Snaps to thirds of a pixel: 10.4 becomes 10.33, drawn at pixel 10 with a raster shifted
        // by a third.
        const float x = std::round(glyph.x * density_ * kGlyphPhases) / kGlyphPhases;
        const Vec2 pen(std::floor(x), std::round(-glyph.y * density_) + std::round(drop * pixelSize));
        const auto& [region, corner] =
            tools_.rasters.GlyphAt(tools_.fonts, glyph.id, {pixelSize, outline * pixelSize, x - pen.x});
        AddQuad(sheet, region.texture, {pen + corner, pen + corner + region.size}, region.uv);
    }
}

void BatchPainter::DrawText(const text::Layout& layout, Vec2 centre, const Ink& ink) {
    // Widened by one font size, so that text is not skipped while letters or outlines reach beyond
    // the widget.
    const Rect letters = layout.glyphs.empty() ? Rect{} : rect().Inset(Vec2(-layout.size));
    if (VisiblePixels(letters).x == 0) return;
    const Color outlineColor = ink.outlineColor * Color(1, 1, 1, ink.color.a);
    // Each layer is a full pass over the text, from back to front, so that no letter's outline
    // covers its neighbour's fill.
    if (ink.shadow > 0) AddGlyphs(layout, centre, outlineColor, ink.outline, ink.shadow);
    if (ink.outline > 0) AddGlyphs(layout, centre, outlineColor, ink.outline, 0);
    AddGlyphs(layout, centre, ink.color, 0, 0);
}

void BatchPainter::DrawBox(const Rect& rect, Color color) {
    const Vec2 pixels = VisiblePixels(rect);
    // A box out of sight has a sheet of no size, whose empty quad `AddQuad` drops.
    if (color.a > 0) AddWhole(SheetAt(rect.centre(), pixels, color), tools_.rasters.White());
}

void BatchPainter::FillScreen(Color color) {
    Sheet sheet = SheetAt({}, tools_.screen.size(), color);
    // With the identity map, sheet coordinates are screen pixels, whatever the widget's frame; its
    // tint and clip still apply.
    sheet.toScreen = {};
    AddWhole(sheet, tools_.rasters.White());
}

}  // namespace hm::ui

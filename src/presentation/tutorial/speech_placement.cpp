#include "presentation/tutorial/speech_placement.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "presentation/layers.h"

namespace hm {
namespace {

/// The cost of hiding a square unit of each kind. A text or a button that is partly hidden is as good as lost, so
/// those count whole; a picture can still be made out when a little of it is hidden, so it counts by the square of
/// the share hidden.
constexpr float kTextCost = 8;
constexpr float kControlCost = 8;
constexpr float kPictureCost = 1.5f;
constexpr float kCardCost = 0.3f;
constexpr float kBoardCost = 0.1f;
/// What stands in the world, under the interface, matters less.
constexpr float kInWorldShare = 0.5f;
/// Hiding something that must stay in sight costs more than hiding everything else together.
constexpr float kKeptCost = 1e9f;
/// Places across and down the screen, edges included.
constexpr int kGridSteps = 9;
/// Between the speech and a panel that it stands beside, in pixels.
constexpr float kPanelGap = 6;

float Area(const ui::Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

bool Touches(const ui::Rect& a, const ui::Rect& b) {
    const ui::Rect shared = a.Intersect(b);
    return shared.size().x > 1 && shared.size().y > 1;
}

bool IsKitFrame(std::string_view sprite) {
    return sprite.starts_with("kit/");
}

/// Evenly spaced from `from` to `to`, with the places where something of `length` stands just beside a panel or in its
/// middle.
std::vector<float> Stops(float from, float to, float length, std::span<const ui::Rect> panels, int axis) {
    std::vector<float> stops;
    if (to <= from) return {from};
    for (int step = 0; step < kGridSteps; ++step) {
        stops.push_back(from + (to - from) * static_cast<float>(step) / (kGridSteps - 1));
    }
    for (const ui::Rect& panel : panels) {
        const float middle = (panel.min[axis] + panel.max[axis] - length) / 2;
        for (const float stop : {panel.min[axis] - kPanelGap - length, panel.max[axis] + kPanelGap, middle}) {
            if (stop > from && stop < to) stops.push_back(stop);
        }
    }
    return stops;
}

}  // namespace

void Underlay::Add(const ui::Placed& placed, float scale, float weight) {
    if (placed.tint.a <= 0) return;
    const ui::Widget& widget = *placed.widget;
    // A notice in front hides nothing, but its words would cross the steward's.
    if (placed.sortingOrder > layer::kTutorialText && !dynamic_cast<const ui::Label*>(&widget)) return;
    const ui::Rect rect = placed.frame.ScreenRect().Intersect(placed.clip);
    if (rect.empty() || widget.coversScreen) return;
    const auto* image = dynamic_cast<const ui::Image*>(&widget);
    const std::string_view sprite = image ? std::string_view(image->sprite.id) : std::string_view();
    if (placed.sortingOrder == layer::kCounters || sprite == "kit/ribbon") {
        if (image && !image->sprite.empty()) kept.push_back(rect);
        if (dynamic_cast<const ui::Label*>(&widget)) kept.push_back(ui::LetterRect(placed));
        return;
    }

    using enum Piece::Count;
    const float unit = weight * (placed.inWorld ? kInWorldShare : 1) / (scale * scale);
    if (const auto* label = dynamic_cast<const ui::Label*>(&widget)) {
        if (!label->text().empty()) pieces.push_back({ui::LetterRect(placed), kTextCost * unit, Whole});
    } else if (const auto* control = dynamic_cast<const ui::Control*>(&widget);
               control && control->TakesPress() && !dynamic_cast<const ui::ScrollView*>(control)) {
        pieces.push_back({rect, kControlCost * unit, Whole});
    } else if (image && IsKitFrame(sprite)) {
        pieces.push_back({rect, (sprite == "kit/board" ? kBoardCost : kCardCost) * unit, Pixels});
    } else if ((image && !image->sprite.empty()) || dynamic_cast<const ui::LivePicture*>(&widget) ||
               dynamic_cast<const ui::Box*>(&widget)) {
        pieces.push_back({rect, kPictureCost * unit, Share});
    }
}

float Underlay::Cost(const ui::Rect& rect) const {
    float cost = 0;
    for (const ui::Rect& keep : kept) {
        if (Touches(rect, keep)) cost += kKeptCost;
    }
    for (const Piece& piece : pieces) {
        if (!Touches(rect, piece.rect)) continue;
        const float all = Area(piece.rect);
        const float hidden = Area(rect.Intersect(piece.rect));
        switch (piece.count) {
            case Piece::Count::Pixels:
                cost += piece.cost * hidden;
                break;
            case Piece::Count::Whole:
                cost += piece.cost * all;
                break;
            case Piece::Count::Share:
                cost += piece.cost * hidden * hidden / all;
                break;
        }
    }
    return cost;
}

std::vector<ui::Rect> SpeechPlaces(std::span<const Vec2> sizes, const ui::Rect& area,
                                   std::span<const ui::Rect> panels) {
    std::vector<ui::Rect> places;
    for (const Vec2 size : sizes) {
        const std::vector<float> xs = Stops(area.min.x, area.max.x - size.x, size.x, panels, 0);
        const std::vector<float> ys = Stops(area.min.y, area.max.y - size.y, size.y, panels, 1);
        for (const float x : xs) {
            for (const float y : ys) places.push_back({{x, y}, Vec2(x, y) + size});
        }
    }
    return places;
}

}  // namespace hm

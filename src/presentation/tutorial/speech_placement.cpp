#include "presentation/tutorial/speech_placement.h"

#include <algorithm>
#include <string_view>

#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "presentation/layers.h"

namespace hm {
namespace {

/// The cost of hiding a square unit of each kind. A text that is partly hidden is as good as lost, so it counts whole;
/// so does a control once a good part of it is hidden, but its edge may be hidden for less. A picture can still be
/// made out when a little of it is hidden, so it counts by the square of the share hidden.
constexpr float kTextCost = 8;
constexpr float kControlCost = 8;
constexpr float kPictureCost = 1.5f;
constexpr float kCardCost = 0.3f;
constexpr float kBoardCost = 0.1f;
/// The share of a control that is as good as all of it.
constexpr float kLostShare = 0.4f;
/// What a control that cannot be chosen yet costs when all of it is hidden, against its cost when it is cut: one cut
/// by the speech's edge looks out of place, one wholly under it only set aside.
constexpr float kUncutWholeShare = 0.2f;
/// However short a text, it counts as this many square units.
constexpr float kLeastText = 1200;
/// What stands in the world, under the interface, matters less.
constexpr float kInWorldShare = 0.5f;
/// Hiding something that must stay in sight costs more than hiding everything else together.
constexpr float kKeptCost = 1e9f;
/// Places across and down the screen, edges included.
constexpr int kGridSteps = 9;
/// Between the speech and a panel, or anything else, that it stands beside, in pixels.
constexpr float kPanelGap = 6;
constexpr float kBesideGap = 3;
/// Stops nearer than this, in pixels, are one.
constexpr float kSameStop = 4;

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

/// What leads about a window, and names it: its title ribbon, its close button and its tabs.
bool IsWayAbout(std::string_view sprite) {
    return sprite == "kit/ribbon" || sprite == "kit/close" || sprite.starts_with("kit/tab");
}

std::string_view SpriteOf(const ui::Widget& widget) {
    const auto* image = dynamic_cast<const ui::Image*>(&widget);
    return image ? std::string_view(image->sprite.id) : std::string_view();
}

/// A picture, or a model, rather than a text, a frame or a group.
bool IsPicture(const ui::Widget& widget) {
    const std::string_view sprite = SpriteOf(widget);
    return (!sprite.empty() && !IsKitFrame(sprite)) || dynamic_cast<const ui::LivePicture*>(&widget);
}

/// A control that shows that it cannot be chosen yet: a picture of its own is greyed.
bool LooksLocked(const ui::Widget& control) {
    return std::ranges::any_of(control.object().children(), [](const Object* part) {
        const auto* picture = part->Get<ui::Image>();
        return picture && picture->greyed && part->activeSelf();
    });
}

/// Evenly spaced from `from` to `to`, with the places where something of `length` stands just beside a panel or in its
/// middle, just beside each of `besides`, and just around each of `arounds`.
std::vector<float> Stops(float from, float to, float length, std::span<const ui::Rect> panels,
                         std::span<const ui::Rect> besides, std::span<const ui::Rect> arounds, int axis) {
    std::vector<float> stops;
    if (to <= from) return {from};
    for (int step = 0; step < kGridSteps; ++step) {
        stops.push_back(from + (to - from) * static_cast<float>(step) / (kGridSteps - 1));
    }
    const auto add = [&](float stop) {
        if (stop > from && stop < to) stops.push_back(stop);
    };
    for (const ui::Rect& panel : panels) {
        add(panel.min[axis] - kPanelGap - length);
        add(panel.max[axis] + kPanelGap);
        add((panel.min[axis] + panel.max[axis] - length) / 2);
    }
    for (const ui::Rect& beside : besides) {
        add(beside.min[axis] - kBesideGap - length);
        add(beside.max[axis] + kBesideGap);
    }
    for (const ui::Rect& around : arounds) {
        add(around.min[axis] - kBesideGap);
        add(around.max[axis] + kBesideGap - length);
    }
    // Rows and columns of like things give the same stops many times.
    std::ranges::sort(stops);
    const auto near = [](float a, float b) { return b - a < kSameStop; };
    stops.erase(std::ranges::unique(stops, near).begin(), stops.end());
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
    const std::string_view sprite = SpriteOf(widget);
    if (placed.sortingOrder == layer::kCounters || IsWayAbout(sprite)) {
        if (image && !image->sprite.empty()) kept.push_back(rect);
        if (dynamic_cast<const ui::Label*>(&widget)) kept.push_back(ui::LetterRect(placed));
        return;
    }

    using enum Piece::Count;
    const float unit = weight * (placed.inWorld ? kInWorldShare : 1) / (scale * scale);
    const auto* control = dynamic_cast<const ui::Control*>(&widget);
    const bool pressed = control && control->TakesPress() && !dynamic_cast<const ui::ScrollView*>(control);
    if (const auto* label = dynamic_cast<const ui::Label*>(&widget)) {
        const ui::Rect letters = ui::LetterRect(placed);
        // A number says as much as a line of words.
        const float least = kLeastText * scale * scale / std::max(Area(letters), 1.f);
        if (!label->text().empty()) pieces.push_back({letters, kTextCost * unit * std::max(1.f, least), Whole});
    } else if (pressed && sprite != "kit/card" && !placed.greyed) {
        pieces.push_back({rect, kControlCost * unit, LooksLocked(widget) ? Uncut : Most});
    } else if (image && IsKitFrame(sprite)) {
        // A card that is tapped as a whole shows what it is by its texts and pictures, which count by themselves, and
        // a control that cannot act now is only looked at: both count by what they look like.
        pieces.push_back({rect, (sprite == "kit/board" ? kBoardCost : kCardCost) * unit, Pixels});
    } else if ((image && !image->sprite.empty()) || dynamic_cast<const ui::LivePicture*>(&widget) ||
               dynamic_cast<const ui::Box*>(&widget)) {
        pieces.push_back({rect, kPictureCost * unit, Share});
    }
}

void Underlay::AddSubject(const ui::Placed& placed, float scale, float weight) {
    if (placed.tint.a > 0 && placed.sortingOrder <= layer::kTutorialText) {
        if (dynamic_cast<const ui::Label*>(placed.widget)) return kept.push_back(ui::LetterRect(placed));
        if (IsPicture(*placed.widget)) return kept.push_back(placed.frame.ScreenRect().Intersect(placed.clip));
    }
    Add(placed, scale, weight);
}

std::vector<bool> HiddenBehind(std::span<const ui::Placed> arranged) {
    struct Cover {
        std::size_t index;
        ui::Rect rect;
    };
    std::vector<Cover> covers;
    for (std::size_t index = 0; index < arranged.size(); ++index) {
        const ui::Placed& placed = arranged[index];
        const auto* image = dynamic_cast<const ui::Image*>(placed.widget);
        const std::string_view sprite = SpriteOf(*placed.widget);
        // The steward's own speech, and the notices in front of it, come and go.
        if (image && (sprite == "kit/board" || sprite == "kit/card") && !placed.inWorld &&
            placed.sortingOrder < layer::kTutorialText && placed.tint.a * image->color.a >= 0.99f) {
            covers.push_back({index, placed.frame.ScreenRect().Intersect(placed.clip)});
        }
    }
    std::vector<bool> hidden(arranged.size(), false);
    for (std::size_t index = 0; index < arranged.size(); ++index) {
        const ui::Placed& placed = arranged[index];
        const ui::Rect rect = placed.frame.ScreenRect().Intersect(placed.clip).Inset(Vec2(1));
        if (rect.empty()) continue;
        hidden[index] = std::ranges::any_of(covers, [&](const Cover& cover) {
            return cover.index > index && !placed.widget->object().IsWithin(arranged[cover.index].widget->object()) &&
                   cover.rect.Intersect(rect) == rect;
        });
    }
    return hidden;
}

float Underlay::Cost(const ui::Rect& rect, float enough) const {
    float cost = 0;
    for (const ui::Rect& keep : kept) {
        if (Touches(rect, keep)) cost += kKeptCost;
    }
    for (const Piece& piece : pieces) {
        if (cost > enough) break;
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
            case Piece::Count::Most:
                cost += piece.cost * std::min(all, hidden / kLostShare);
                break;
            case Piece::Count::Uncut:
                cost += piece.cost * all * (rect.Intersect(piece.rect) == piece.rect ? kUncutWholeShare : 1);
                break;
        }
    }
    return cost;
}

std::vector<ui::Rect> Underlay::Fragile() const {
    std::vector<ui::Rect> fragile = kept;
    for (const Piece& piece : pieces) {
        if (piece.count != Piece::Count::Pixels && piece.count != Piece::Count::Share) fragile.push_back(piece.rect);
    }
    return fragile;
}

std::vector<ui::Rect> Underlay::Uncut() const {
    std::vector<ui::Rect> uncut;
    for (const Piece& piece : pieces) {
        if (piece.count == Piece::Count::Uncut) uncut.push_back(piece.rect);
    }
    return uncut;
}

std::vector<ui::Rect> SpeechPlaces(std::span<const Vec2> sizes, const ui::Rect& area, std::span<const ui::Rect> panels,
                                   std::span<const ui::Rect> besides, std::span<const ui::Rect> arounds) {
    std::vector<ui::Rect> places;
    for (const Vec2 size : sizes) {
        const std::vector<float> xs = Stops(area.min.x, area.max.x - size.x, size.x, panels, besides, arounds, 0);
        const std::vector<float> ys = Stops(area.min.y, area.max.y - size.y, size.y, panels, besides, arounds, 1);
        for (const float x : xs) {
            for (const float y : ys) places.push_back({{x, y}, Vec2(x, y) + size});
        }
    }
    return places;
}

}  // namespace hm

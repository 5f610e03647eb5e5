#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/ui/arrangement.h"

namespace hm {

/// What the steward's speech would hide where it stands, sorted by kind. Rectangles are in pixels.
struct Underlay {
    /// Something that may be hidden at a cost for each pixel of it, or for all of it once any part is covered.
    struct Piece {
        ui::Rect rect;
        float cost = 0;
        /// How the cost grows with the part that is hidden: by its pixels, all at once, with the square of the share
        /// hidden, with the share hidden up to the whole at `kLostShare`, or all at once when it is cut but for a
        /// little when all of it is hidden.
        enum class Count { Pixels, Whole, Share, Most, Uncut } count = Count::Pixels;
    };

    /// What must stay in sight: the control to tap and its pointer, title ribbons, the close buttons and tabs that
    /// lead about a window, the counters, and the texts and pictures of what the step is about.
    std::vector<ui::Rect> kept;
    std::vector<Piece> pieces;

    /// Sorts a shown widget into its kind: texts count whole, controls nearly so, pictures by the share of them that
    /// is hidden, and the boards and cards that carry them for a little. A control that shows that it cannot be
    /// chosen yet may be hidden whole for little, but not cut. `scale` is pixels per canvas unit; `weight` multiplies
    /// the cost.
    void Add(const ui::Placed& placed, float scale, float weight = 1);
    /// The same for a widget of what the step is about, whose texts and pictures must stay in sight.
    void AddSubject(const ui::Placed& placed, float scale, float weight);
    /// What it costs to hide what lies under that rectangle, in square canvas units of texts. It stops counting once
    /// the cost has passed `enough`.
    float Cost(const ui::Rect& rect, float enough = std::numeric_limits<float>::max()) const;
    /// What is lost once some of it is hidden: what must stay in sight, and the texts and controls.
    std::vector<ui::Rect> Fragile() const;
    /// What may be hidden whole but not cut.
    std::vector<ui::Rect> Uncut() const;
};

/// For each of `arranged`, whether a board or a card drawn in front of it, behind the steward's words, hides all of
/// it, so that nothing need spare it.
std::vector<bool> HiddenBehind(std::span<const ui::Placed> arranged);

/// Where the speech may stand: each of `sizes` at every place of a grid over `area`, beside each of `panels` and in
/// its middle, just beside each of `besides`, so that it can stand in a gap between them, and just around each of
/// `arounds`, so that it can hide them whole.
std::vector<ui::Rect> SpeechPlaces(std::span<const Vec2> sizes, const ui::Rect& area, std::span<const ui::Rect> panels,
                                   std::span<const ui::Rect> besides = {}, std::span<const ui::Rect> arounds = {});

}  // namespace hm

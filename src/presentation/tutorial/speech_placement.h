#pragma once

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
        /// How the cost grows with the part that is hidden.
        enum class Count { Pixels, Whole, Share } count = Count::Pixels;
    };

    /// What must stay in sight: the control to tap and its pointer, title ribbons, the counters, the step's own texts.
    std::vector<ui::Rect> kept;
    std::vector<Piece> pieces;

    /// Sorts a shown widget into its kind: texts and controls count whole, pictures by the share of them that is
    /// hidden, and the boards and cards that carry them for a little. `scale` is pixels per canvas unit; `weight`
    /// multiplies the cost.
    void Add(const ui::Placed& placed, float scale, float weight = 1);
    /// What it costs to hide what lies under that rectangle, in square canvas units of texts.
    float Cost(const ui::Rect& rect) const;
};

/// Where the speech may stand: each of `sizes` at every place of a grid over `area`, beside each of `panels` and in
/// its middle.
std::vector<ui::Rect> SpeechPlaces(std::span<const Vec2> sizes, const ui::Rect& area, std::span<const ui::Rect> panels);

}  // namespace hm

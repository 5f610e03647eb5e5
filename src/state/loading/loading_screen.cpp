/*
 * Lays out the loading screen over a picture that covers the canvas, and hands back the two
 * widgets that LoadingController changes later.
 */
#include "state/loading/loading_screen.h"

#include <algorithm>

#include "presentation/kit/kit.h"

namespace hm {
namespace {

using kit::At;

constexpr Vec2 kVistaSize{1000, 450};

/// A picture that fills any screen without stretching, by letting what is too much hang over the edges.
class Vista : public ui::Image {
public:
    ui::Frame FrameIn(const ui::Frame& parent) const override {
        ui::Frame frame = Image::FrameIn(parent);
        // The larger ratio wins, so that neither side falls short. In a frame of 1000 by 600 the
        // ratios are 1 and 1.33, and the picture becomes about 1333 by 600.
        frame.size = kVistaSize * std::max(frame.size.x / kVistaSize.x, frame.size.y / kVistaSize.y);
        return frame;
    }
};

}  // namespace

LoadingScreen BuildLoadingScreen(Scene& scene) {
    auto& canvas = kit::Canvas(scene, "pnlLoading");
    auto& vista = ui::Add<Vista>(canvas, "imgVista", kit::Fill());
    vista.coversScreen = true;
    vista.sprite = "loading_vista";

    auto& title = kit::Title(canvas, "txtGameTitle", At(kit::kTop, 0, -58, 620, 104), kit::Loc("GameName")).Sized(76);
    title.ink.outline *= 0.55f;
    auto& hint = kit::Outlined(canvas, "txtLoadingHint", At(kit::kBottom, 0, 68, 600, 44)).Sized(16);
    auto& bar = kit::ProgressBar(canvas, "sliderLoadingProgress", At(kit::kBottom, 0, 31, 460, 22), kit::kGold);
    // Starts empty, with 1 as the full bar, the scale that LoadingController counts in.
    bar.Set(0, 1);
    return {&bar, &hint};
}

}  // namespace hm

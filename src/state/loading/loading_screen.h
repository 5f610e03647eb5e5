#pragma once

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Scene;

struct LoadingScreen {
    ui::Slider* sliderLoadingProgress = nullptr;
    ui::Label* txtLoadingHint = nullptr;
};

/// The game's title over a view of the kingdom, with a hint and the progress bar.
LoadingScreen BuildLoadingScreen(Scene& scene);

}  // namespace hm

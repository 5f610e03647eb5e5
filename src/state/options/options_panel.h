#pragma once

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

/// The options window and its two confirmations.
struct OptionsPanel {
    kit::WindowWidget* pnlOptions = nullptr;
    ui::Slider* sliderMusicVolume = nullptr;
    ui::Slider* sliderSoundsEffectVolume = nullptr;
    ui::Toggle* toggleMusicVolume = nullptr;
    ui::Toggle* toggleSoundsEffectVolume = nullptr;
    /// Left empty for the graphics settings and for the links.
    ui::Widget* graphics = nullptr;
    ui::Widget* links = nullptr;
    kit::DialogWidget* pnlOyundanCikEminMisin = nullptr;
    kit::DialogWidget* pnlHesaptanCikEminMisin = nullptr;
};

OptionsPanel BuildOptionsPanel(Object& canvas);

}  // namespace hm

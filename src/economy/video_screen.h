#pragma once

#include "platform/scene/component.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Advertising;

/// Covers the screen with the clip that the advertising service is playing, a hero or a monster on show, and removes
/// itself when that has ended.
class VideoScreen : public Component {
public:
    /// The close button takes the action "CloseRewardedVideo".
    static void Show(Object& canvas, Advertising& advertising);

    explicit VideoScreen(Advertising& advertising) : advertising_(advertising) {}

private:
    void Awake() override;
    void Update() override;
    void Pose();

    Advertising& advertising_;
    ui::Image* rays_ = nullptr;
    ui::LivePicture* star_ = nullptr;
    ui::Slider* progress_ = nullptr;
};

}  // namespace hm

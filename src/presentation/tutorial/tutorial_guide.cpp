#include "presentation/tutorial/tutorial_guide.h"

#include <cmath>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "presentation/kit/kit.h"
#include "presentation/layers.h"
#include "presentation/tutorial/x_tweener.h"

namespace hm {
namespace {

using kit::At;

constexpr float kPointerSize = 52;
constexpr float kSpeechHeight = 96;

/// A place for the speech that hides neither the control nor the panel around it: the far side of the screen, or the
/// top when the control is in the middle. `control` and the result are shares of the way from the centre to the edge.
Vec2 SpeechPlace(Vec2 control) {
    if (std::abs(control.x) < 0.25f) return {0, control.y > 0.3f ? -1 : 1};
    return {control.x > 0 ? -1 : 1, control.y > 0.5f ? 0.3f : -0.4f};
}

XTweenColor& PulseOf(Object& control) {
    if (auto* earlier = control.Get<XTweenColor>()) return *earlier;
    auto& pulse = control.Add<XTweenColor>();
    pulse.to = Color(Vec3(0.5764706f), 1);
    pulse.playStyle = XTweener::Style::Loop;
    pulse.animationCurve.keys = {{0, 1}, {0.5f, 0}, {1, 1}};
    pulse.duration = 1.5f;
    pulse.includeChildren = true;
    return pulse;
}

}  // namespace

void TutorialGuide::Awake() {
    kit::Veil(object(), "tutorialOverlay", {0, 0, 0, 0.45f}).sortingOrder = layer::kTutorialOverlay;
    description_ = &kit::Group(object(), "tutorialDescription");
    description_->sortingOrder = layer::kTutorialText;
    description_->blocksPointer = false;
    description_->SetActive(false);

    speech_ = &kit::Board(*description_, "speech", At(0, 0, 410, kSpeechHeight));
    kit::Icon(*speech_, "steward", At(kit::kLeft, 50, 8, 92, 92), kit::PictureOf("steward", {.bust = true}));
    words_ = &kit::Body(*speech_, "txtTutorial", kit::Fill(98, 15, 20, 15)).Sized(16);
    pointer_ = &kit::Icon(*description_, "pointer", At(0, 0, kPointerSize, kPointerSize), "arrow");
}

void TutorialGuide::SetupTutorialMode(ui::Widget& ogretilecekEleman, const std::string& textKey) {
    CleanupTutorialMode();
    focus_ = ogretilecekEleman;
    restingOrder_ = std::exchange(focus_->sortingOrder, layer::kTutorialFocus);
    xTweenColor = PulseOf(focus_->object());
    xTweenColor->SetEnabled(true);
    words_->SetText(kit::Loc(textKey));
    description_->SetActive(true);

    const Vec2 half = ui::FrameOf(object()).size / 2.f;
    const Vec2 place = SpeechPlace(Vec2(speech_->PositionAt(focus_->ScreenRect().centre())) / half);
    speech_->object().localPosition = Vec3(place * (half - speech_->size / 2.f - 10.f), 0);
    LateUpdate();
}

void TutorialGuide::CleanupTutorialMode() {
    if (focus_) focus_->sortingOrder = restingOrder_;
    if (xTweenColor) {
        xTweenColor->SetEnabled(false);
        xTweenColor->ResetAllComponentsToFirstValues();
    }
    focus_ = nullptr;
    xTweenColor = nullptr;
    description_->SetActive(false);
}

void TutorialGuide::LateUpdate() {
    if (!focus_) return;
    const ui::Rect control = focus_->ScreenRect();
    const bool low = control.centre().y > platform().screen.size().y / 2;
    const float away = low ? 1 : -1;

    const float bob = 4 * std::sin(static_cast<float>(std::fmod(time().realNow, 1)) * 2 * kPi);
    Object& pointer = pointer_->object();
    pointer.localPosition = pointer_->PositionAt({control.centre().x, low ? control.min.y : control.max.y});
    pointer.localPosition.y += away * (kPointerSize / 2 + 3 + bob);
    pointer.localRotation = Euler(0, 0, low ? 0 : 180);
}

}  // namespace hm

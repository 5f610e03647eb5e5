#include "presentation/tutorial/tutorial_guide.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "presentation/kit/kit.h"
#include "presentation/layers.h"
#include "presentation/tutorial/x_tweener.h"

namespace hm {
namespace {

using kit::At;

constexpr float kPointerSize = 52;
constexpr float kSpeechHeight = 96;
/// The share of the speech that must hide less text for it to leave its first place.
constexpr float kOtherPlaceHandicap = 0.12f;

/// Places for the speech, best first, that hide neither the control nor the panel around it: the far side of the
/// screen, or the top or the bottom when the control is in the middle. `control` and the places are shares of the way
/// from the centre to the edge.
std::vector<Vec2> SpeechPlaces(Vec2 control) {
    if (std::abs(control.x) < 0.25f) {
        const float away = control.y > 0.3f ? -1 : 1;
        return {{0, away}, {-1, away * 0.7f}, {1, away * 0.7f}};
    }
    const float side = control.x > 0 ? -1 : 1;
    const float level = control.y > 0.5f ? 0.3f : -0.4f;
    return {{side, level}, {side, -level}, {side, 0}, {side, level > 0 ? -0.8f : 0.75f}};
}

float Area(const ui::Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

/// The screen rectangles of the texts shown outside the guide, such as a battle's announcement.
std::vector<ui::Rect> TextsAround(Scene& scene, const Object& guide) {
    std::vector<ui::Rect> texts;
    for (const ui::Placed& placed : ui::Arrange(scene)) {
        const auto* label = dynamic_cast<const ui::Label*>(placed.widget);
        if (!label || label->text().empty() || placed.inWorld || placed.tint.a <= 0) continue;
        if (!label->object().IsWithin(guide)) texts.push_back(placed.frame.ScreenRect().Intersect(placed.clip));
    }
    return texts;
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

    PlaceSpeech();
    LateUpdate();
}

void TutorialGuide::PlaceSpeech() {
    const Vec2 half = ui::FrameOf(object()).size / 2.f;
    const ui::Rect control = focus_->ScreenRect();
    // The pointer stands just above or below the control.
    const ui::Rect pointed{control.min - Vec2(0, 2 * kPointerSize), control.max + Vec2(0, 2 * kPointerSize)};
    const std::vector<ui::Rect> texts = TextsAround(scene(), object());
    // The first place, unless another hides much less text. The control and its pointer are never hidden.
    float leastHidden = std::numeric_limits<float>::max();
    float handicap = 0;
    Vec3 best{};
    for (const Vec2 place : SpeechPlaces(Vec2(speech_->PositionAt(control.centre())) / half)) {
        speech_->object().localPosition = Vec3(place * (half - speech_->size / 2.f - 10.f), 0);
        const ui::Rect speech = speech_->ScreenRect();
        float hidden = handicap + 1000 * Area(speech.Intersect(pointed));
        for (const ui::Rect& text : texts) hidden += Area(speech.Intersect(text));
        if (hidden < leastHidden) {
            leastHidden = hidden;
            best = speech_->object().localPosition;
        }
        handicap = kOtherPlaceHandicap * Area(speech);
    }
    speech_->object().localPosition = best;
}

void TutorialGuide::CleanupTutorialMode() {
    if (focus_) focus_->sortingOrder = restingOrder_;
    KaldirTweenEfektini();
    KapaSuankiEgitimAciklamasini();
    focus_ = nullptr;
}

void TutorialGuide::KaldirTweenEfektini() {
    if (!xTweenColor) return;
    xTweenColor->SetEnabled(false);
    xTweenColor->ResetAllComponentsToFirstValues();
    xTweenColor = nullptr;
}

void TutorialGuide::KapaSuankiEgitimAciklamasini() {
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

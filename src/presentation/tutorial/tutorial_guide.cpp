#include "presentation/tutorial/tutorial_guide.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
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

/// The four sides of the control where the pointer may stand, as steps in pixels from the control towards the
/// pointer, with the turn that makes the arrow, drawn pointing down, point back at it.
struct PointerSide {
    Vec2 away;
    float turn;
};
enum class Side { Above, Below, Left, Right };
constexpr PointerSide kSides[] = {{{0, -1}, 0}, {{0, 1}, 180}, {{-1, 0}, 90}, {{1, 0}, -90}};

/// Where a pointer of that size stands on that side of the control, in pixels, moved along the side as far as it
/// takes to stay on the screen.
ui::Rect PointerRect(const ui::Rect& control, const PointerSide& side, float size, Vec2 screen) {
    const Vec2 edge = control.centre() + side.away * control.size() / 2.f;
    Vec2 centre = edge + side.away * (size / 2 + 3);
    const Vec2 along = Vec2(1) - glm::abs(side.away);
    centre = glm::mix(centre, glm::clamp(centre, Vec2(size / 2), screen - size / 2), along);
    return ui::Rect::Around(centre, Vec2(size));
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
    pointedAt_ = {};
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

int TutorialGuide::ChoosePointerSide(const ui::Rect& control) const {
    const Vec2 screen = platform().screen.size();
    const float size = kPointerSize * ui::CanvasScale(platform().screen);
    const bool low = control.centre().y > screen.y / 2;
    const bool right = control.centre().x > screen.x / 2;
    // Towards the middle of the screen first, up or down, then sideways, then the far sides.
    const Side sides[] = {low ? Side::Above : Side::Below, right ? Side::Left : Side::Right,
                          low ? Side::Below : Side::Above, right ? Side::Right : Side::Left};
    const ui::Rect speech = speech_->ScreenRect();
    const std::vector<ui::Control*> controls = ui::ShownControls(scene());

    Side best = sides[0];
    float leastCovered = std::numeric_limits<float>::max();
    for (const Side side : sides) {
        const ui::Rect pointer = PointerRect(control, kSides[static_cast<int>(side)], size, screen);
        if (pointer.min.x < 0 || pointer.min.y < 0 || pointer.max.x > screen.x || pointer.max.y > screen.y) continue;
        // Hiding the middle of a control, where its icon or words are, counts for more than any overlap.
        const float hidden = Area(ui::Rect{{}, screen});
        float covered = Area(pointer.Intersect(speech));
        for (const ui::Control* other : controls) {
            if (other->object().IsWithin(focus_->object()) || focus_->object().IsWithin(other->object())) continue;
            const ui::Rect rect = other->ScreenRect();
            covered += Area(pointer.Intersect(rect)) + (pointer.Contains(rect.centre()) ? hidden : 0);
        }
        if (covered < leastCovered) {
            leastCovered = covered;
            best = side;
        }
        if (covered == 0) break;
    }
    return static_cast<int>(best);
}

void TutorialGuide::LateUpdate() {
    if (!focus_) return;
    const ui::Rect control = focus_->ScreenRect();
    if (control != pointedAt_) {
        pointedAt_ = control;
        pointerSide_ = ChoosePointerSide(control);
    }
    const PointerSide& side = kSides[pointerSide_];

    const float bob = 4 * std::sin(static_cast<float>(std::fmod(time().realNow, 1)) * 2 * kPi);
    const float size = kPointerSize * ui::CanvasScale(platform().screen);
    const ui::Rect pointer = PointerRect(control, side, size, platform().screen.size());
    pointer_->object().localPosition = pointer_->PositionAt(pointer.centre() + side.away * bob);
    pointer_->object().localRotation = Euler(0, 0, side.turn);
}

}  // namespace hm

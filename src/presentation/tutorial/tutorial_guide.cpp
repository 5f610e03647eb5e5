#include "presentation/tutorial/tutorial_guide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_set>
#include <vector>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "presentation/kit/kit.h"
#include "presentation/layers.h"
#include "presentation/shown_subject.h"
#include "presentation/tutorial/speech_placement.h"
#include "presentation/tutorial/x_tweener.h"
#include "presentation/world_subject.h"

namespace hm {
namespace {

using kit::At;

constexpr float kPointerSize = 52;

/// The shapes of the speech, widest first: its width and the steward's height. The words wrap in what is left, and a
/// narrower shape grows taller to hold them. The narrowest fits over a pair of narrow columns beside a card.
struct SpeechShape {
    float width;
    float steward;
};
constexpr SpeechShape kSpeechShapes[] = {{410, 92}, {340, 92}, {270, 72}, {205, 56}, {190, 56}};
constexpr float kSpeechHeight = 96;
constexpr float kTallestSpeech = 150;
/// The narrowest that the speech grows for a few words, and the room that it leaves beside them.
constexpr float kNarrowestSpeech = 240;
constexpr float kWordsSlack = 6;
/// Around the words, and between the steward and them.
constexpr float kWordsMargin = 15;
constexpr float kWordsRight = 20;
constexpr float kStewardGap = 6;
/// From the edges of the screen to the speech.
constexpr float kScreenMargin = 8;

/// What it costs, in the units of `Underlay::Cost`, for the speech to stand a unit away from its first place, and to
/// be a unit narrower than the widest shape: among places that hide as little, the first and the widest win.
constexpr float kDriftCost = 5;
constexpr float kNarrowCost = 4;
/// The speech looks again at what it hides this often, as panels settle and cards are dealt. It moves when what it
/// hides has grown by this much, to a place that costs as much less: as much as a hundred units nearer its first place.
constexpr double kReviewSeconds = 0.25;
constexpr float kMoveGain = 500;
/// What lies behind a dialog counts for less, and the pictures of the cards that the step is about for more.
constexpr float kBehindDialogWeight = 0.3f;
constexpr float kSubjectWeight = 4;

/// The first place for the speech, in canvas units from the centre of the screen: the far side from the control, or
/// the top or the bottom when the control is in the middle. `control` is a share of the way from the centre to the
/// edge.
Vec2 FirstPlace(Vec2 control, Vec2 half, Vec2 size) {
    Vec2 place;
    if (std::abs(control.x) < 0.25f) {
        place = {0, control.y > 0.3f ? -1 : 1};
    } else {
        place = {control.x > 0 ? -1 : 1, control.y > 0.5f ? 0.3f : -0.4f};
    }
    return place * (half - size / 2.f - 10.f);
}

float Area(const ui::Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

ui::Rect Grown(const ui::Rect& rect, float margin) {
    return rect.Inset(Vec2(-margin));
}

/// The card or the inset that holds the control, whose texts are what the step is about; null when the control
/// stands on a window by itself.
const Object* SectionOf(const Object& control) {
    for (const Object* object = control.parent(); object; object = object->parent()) {
        if (object->Get<ui::Panel>()) return nullptr;
        const auto* image = object->Get<ui::Image>();
        if (image && (image->sprite.id == "kit/card" || image->sprite.id == "kit/inset")) return object;
    }
    return nullptr;
}

/// The four sides of the control where the pointer may stand, as steps in pixels from the control towards the
/// pointer, with the turn that makes the arrow, drawn pointing down, point back at it.
struct PointerSide {
    Vec2 away;
    float turn;
};
enum class Side { Above, Below, Left, Right };
constexpr PointerSide kSides[] = {{{0, -1}, 0}, {{0, 1}, 180}, {{-1, 0}, 90}, {{1, 0}, -90}};

/// Where along a side of a long control the pointer may stand, as shares of its length from the middle; the middle
/// comes first. Along a control shorter than this many pointers, the pointer's middle stays this share of a pointer
/// within its ends, and may stand just there.
constexpr float kPointerShifts[] = {0, 0.25f, -0.25f, 0.42f, -0.42f, 0.47f, -0.47f};
constexpr float kShiftedLength = 2.5f;
constexpr float kEndClearance = 0.25f;
/// Where nothing is clear of a full-sized pointer, a smaller one may fit, down to this share of the full size.
constexpr float kPointerSizes[] = {1, 0.85f, 0.7f};
/// How far the pointer bobs to and from the control, in pixels.
constexpr float kBob = 4;
/// What touching a pixel of a text, and covering one of a card, cost against covering a pixel of a control.
constexpr float kTextOverlap = 4;
constexpr float kCardOverlap = 0.5f;
/// However short a text, touching it counts as touching one of this many square units: a number or a timer says as
/// much as a line of words.
constexpr float kLeastText = 1200;

/// The shifts along a side of that length at which a pointer of that size may stand, the middle first.
std::vector<float> ShiftsAlong(float length, float pointer) {
    if (length >= kShiftedLength * pointer) return {std::begin(kPointerShifts), std::end(kPointerShifts)};
    const float end = 0.5f - kEndClearance * pointer / std::max(length, 1.f);
    std::vector<float> shifts;
    for (const float shift : kPointerShifts) {
        if (std::abs(shift) <= end) shifts.push_back(shift);
    }
    if (end > 0) shifts.insert(shifts.end(), {end, -end});
    return shifts;
}

/// Where a pointer of that size stands on that side of the control, shifted along it, in pixels, and moved along the
/// side as far as it takes to stay on the screen.
ui::Rect PointerRect(const ui::Rect& control, const PointerSide& side, float shift, float size, Vec2 screen) {
    const Vec2 along = Vec2(1) - glm::abs(side.away);
    const Vec2 edge = control.centre() + side.away * control.size() / 2.f + along * shift * control.size();
    Vec2 centre = edge + side.away * (size / 2 + 3);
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

    speech_ = &kit::Board(*description_, "speech", At(0, 0, kSpeechShapes[0].width, kSpeechHeight));
    steward_ = &kit::Icon(*speech_, "steward", {}, kit::PictureOf("steward", {.bust = true}));
    words_ = &kit::Body(*speech_, "txtTutorial", {}).Sized(16);
    Shape(0, {kSpeechShapes[0].width, kSpeechHeight});
    pointer_ = &kit::Icon(*description_, "pointer", At(0, 0, kPointerSize, kPointerSize), "arrow");
}

void TutorialGuide::SetupTutorialMode(ui::Widget& ogretilecekEleman, const std::string& textKey) {
    CleanupTutorialMode();
    if (taught_.front() != &ogretilecekEleman) {
        std::ranges::rotate(taught_, taught_.end() - 1);
        taught_.front() = ogretilecekEleman;
    }
    focus_ = ogretilecekEleman;
    restingOrder_ = std::exchange(focus_->sortingOrder, layer::kTutorialFocus);
    xTweenColor = PulseOf(focus_->object());
    xTweenColor->SetEnabled(true);
    words_->SetText(kit::Loc(textKey));
    MeasureShapes();
    pointedAt_ = {};
    description_->SetActive(true);
    LateUpdate();
}

void TutorialGuide::Shape(int shape, Vec2 size) {
    const SpeechShape& speech = kSpeechShapes[shape];
    shape_ = shape;
    speech_->size = size;
    // The steward stands near the bottom, within the board, so that the board is all that the speech covers.
    const float stewardLift = std::min(10.f, size.y - speech.steward) + speech.steward / 2;
    steward_->SetPlace(At(kit::kBottomLeft, 4 + speech.steward / 2, stewardLift, speech.steward, speech.steward));
    words_->SetPlace(kit::Fill(speech.steward + kStewardGap, kWordsMargin, kWordsRight, kWordsMargin));
}

void TutorialGuide::MeasureShapes() {
    const auto around = [](const SpeechShape& shape) { return shape.steward + kStewardGap + kWordsRight; };
    constexpr float kUnbounded = 1000;
    const float size = words_->LayOut({kSpeechShapes[0].width - around(kSpeechShapes[0]), kUnbounded}).size;
    sizes_.clear();
    for (const SpeechShape& shape : kSpeechShapes) {
        const text::Layout& layout = words_->LayOut({shape.width - around(shape), kUnbounded});
        const float height = std::max(kSpeechHeight, layout.height + 2 * kWordsMargin + 4);
        const bool fits = layout.size >= size * 0.99f && !layout.overflows && height <= kTallestSpeech;
        // No wider than the words need, which wrap the same in that width; but the widest shape holds what is too
        // long for the others at its first height, shrunk if need be.
        const float needed = std::max(around(shape) + layout.width + kWordsSlack, kNarrowestSpeech);
        const float width = fits ? std::min(shape.width, needed) : shape.width;
        if (sizes_.empty()) {
            sizes_.push_back({height <= kSpeechHeight ? width : shape.width, kSpeechHeight});
        } else {
            sizes_.push_back(fits ? Vec2(width, height) : Vec2(0));
        }
    }
}

void TutorialGuide::PlaceSpeech(bool settled) {
    const float scale = ui::CanvasScale(platform().screen);
    const ui::Rect screen = ui::FrameOf(object()).ScreenRect();
    const ui::Rect control = focus_->ScreenRect();

    // The step is about the control and the texts of its card; what the steps before changed is still being read.
    Underlay underlay;
    underlay.kept.push_back(Grown(control, 4 * scale));
    underlay.kept.push_back(Grown(pointer_->ScreenRect(), 6 * scale));
    std::vector<const Object*> subjects{SectionOf(focus_->object())};
    if (const auto* opens = focus_->object().Get<ShownSubject>()) subjects.push_back(&opens->shows());
    for (const Handle<ui::Widget>& before : std::span(taught_).subspan(1)) {
        if (!before || !before->shown()) continue;
        underlay.kept.push_back(Grown(before->ScreenRect(), 4 * scale));
        subjects.push_back(&before->object());
        subjects.push_back(SectionOf(before->object()));
    }
    // What they change in the world is what the player watches.
    if (const Camera* lens = scene().camera.get()) {
        for (const Handle<ui::Widget>& taught : taught_) {
            const auto* subject = taught && taught->shown() ? taught->object().Get<WorldSubject>() : nullptr;
            if (const auto seen = subject ? subject->ScreenRect(*lens) : std::nullopt) {
                underlay.kept.push_back(seen->Intersect(screen));
            }
        }
    }
    const auto isSubject = [&](const Object& shown) {
        return std::ranges::any_of(subjects,
                                   [&](const Object* subject) { return subject && shown.IsWithin(*subject); });
    };

    const std::vector<ui::Placed> arranged = ui::Arrange(scene());
    // What lies behind a dialog is dimmed and waits for its answer.
    const auto dialog = std::ranges::find_if(arranged.rbegin(), arranged.rend(), [](const ui::Placed& placed) {
        const auto* panel = dynamic_cast<const ui::Panel*>(placed.widget);
        return panel && panel->modal;
    });
    const Object* front = dialog == arranged.rend() ? nullptr : &dialog->widget->object();
    const std::vector<bool> hidden = HiddenBehind(arranged);
    std::vector<ui::Rect> panels;
    for (std::size_t index = 0; index < arranged.size(); ++index) {
        const ui::Placed& placed = arranged[index];
        const Object& shown = placed.widget->object();
        if (hidden[index] || shown.IsWithin(object()) || shown.IsWithin(focus_->object())) continue;
        if (dynamic_cast<const ui::Panel*>(placed.widget)) panels.push_back(placed.frame.ScreenRect());
        if (isSubject(shown)) {
            underlay.AddSubject(placed, scale, kSubjectWeight);
        } else {
            underlay.Add(placed, scale, front && !shown.IsWithin(*front) ? kBehindDialogWeight : 1);
        }
    }

    const Vec2 half = ui::FrameOf(object()).size / 2.f;
    const Vec2 first = FirstPlace(Vec2(speech_->PositionAt(control.centre())) / half, half, sizes_[0]);
    const Vec2 firstPixel = screen.centre() + Vec2(first.x, -first.y) * scale;
    const auto cost = [&](const ui::Rect& place, int shape, float enough = std::numeric_limits<float>::max()) {
        const float drift = glm::length(place.centre() - firstPixel) / scale;
        const float moved = kDriftCost * drift + kNarrowCost * std::max(0.f, sizes_[0].x - sizes_[shape].x);
        return moved + underlay.Cost(place, enough - moved);
    };

    const ui::Rect area = screen.Inset(Vec2(kScreenMargin * scale));
    const std::vector<ui::Rect> fragile = underlay.Fragile();
    const std::vector<ui::Rect> uncut = underlay.Uncut();
    float least = std::numeric_limits<float>::max();
    ui::Rect best;
    int bestShape = 0;
    for (int shape = 0; shape < std::ssize(kSpeechShapes); ++shape) {
        if (sizes_[shape].x <= 0) continue;
        const Vec2 size = sizes_[shape] * scale;
        for (const ui::Rect& place : SpeechPlaces({&size, 1}, area, panels, fragile, uncut)) {
            const float hidden = cost(place, shape, least);
            if (hidden < least) {
                least = hidden;
                best = place;
                bestShape = shape;
            }
        }
    }
    if (settled) {
        // Once it stands, it moves only for what has come under it since, and not back when that has gone.
        const float now = cost(speech_->ScreenRect(), shape_);
        placedCost_ = std::min(placedCost_, now);
        if (now <= placedCost_ + kMoveGain || least > now - kMoveGain) return;
    }
    placedCost_ = least;
    Shape(bestShape, sizes_[bestShape]);
    speech_->object().localPosition = speech_->PositionAt(best.centre());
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

std::vector<TutorialGuide::Obstacle> TutorialGuide::PointerObstacles() const {
    using enum Obstacle::Kind;
    std::vector<Obstacle> obstacles;
    const std::vector<ui::Placed> arranged = ui::Arrange(scene());
    const std::vector<bool> hidden = HiddenBehind(arranged);
    std::unordered_set<const ui::Widget*> unseen;
    // The boards of the windows, whose fronts hide the middle of what pokes out from behind them.
    std::vector<std::size_t> boards;
    for (std::size_t index = 0; index < arranged.size(); ++index) {
        const auto* image = dynamic_cast<const ui::Image*>(arranged[index].widget);
        if (image && image->sprite.id == "kit/board" && !arranged[index].widget->object().IsWithin(object())) {
            boards.push_back(index);
        }
    }
    const auto underBoard = [&](std::size_t index, Vec2 point) {
        return std::ranges::any_of(boards, [&](std::size_t board) {
            return board > index && !arranged[index].widget->object().IsWithin(arranged[board].widget->object()) &&
                   arranged[board].frame.ScreenRect().Intersect(arranged[board].clip).Contains(point);
        });
    };
    for (std::size_t index = 0; index < arranged.size(); ++index) {
        const ui::Placed& placed = arranged[index];
        const Object& shown = placed.widget->object();
        if (hidden[index]) unseen.insert(placed.widget);
        if (hidden[index] || placed.tint.a <= 0 || shown.IsWithin(object()) || shown.IsWithin(focus_->object())) {
            continue;
        }
        const ui::Rect letters = ui::LetterRect(placed);
        const auto* image = dynamic_cast<const ui::Image*>(placed.widget);
        const std::string_view sprite = image ? std::string_view(image->sprite.id) : std::string_view();
        const auto* gauge = dynamic_cast<const ui::Slider*>(placed.widget);
        const ui::Control* owner = ui::ControlOf(*placed.widget);
        const bool inButton = owner && !dynamic_cast<const ui::ScrollView*>(owner);
        if (!letters.empty()) {
            obstacles.push_back({letters, Words});
        } else if (sprite == "kit/ribbon" || (gauge && !gauge->TakesPress())) {
            // A gauge is read as a text is.
            obstacles.push_back({placed.frame.ScreenRect().Intersect(placed.clip), Text});
        } else if (inButton && !sprite.empty() && !sprite.starts_with("kit/") &&
                   !underBoard(index, placed.frame.ScreenRect().centre())) {
            // The icon says what another control does, as its words do.
            obstacles.push_back({placed.frame.ScreenRect().Intersect(placed.clip), Text});
        } else if (sprite == "kit/card" && !focus_->object().IsWithin(shown)) {
            obstacles.push_back({placed.frame.ScreenRect().Intersect(placed.clip), Card});
        }
    }
    for (const ui::Control* other : ui::ShownControls(scene())) {
        if (unseen.contains(other) || other->object().IsWithin(focus_->object()) ||
            focus_->object().IsWithin(other->object())) {
            continue;
        }
        obstacles.push_back({other->ScreenRect(), Control});
    }
    return obstacles;
}

float TutorialGuide::PointerCover(const std::vector<Obstacle>& obstacles, const ui::Rect& control,
                                  PointerPlace place) const {
    const Vec2 screen = platform().screen.size();
    const float scale = ui::CanvasScale(platform().screen);
    const PointerSide& side = kSides[place.side];
    const ui::Rect pointer = PointerRect(control, side, place.shift, kPointerSize * scale * place.size, screen);
    // It stays on the screen, and clear of what is around, as it bobs away from the control.
    const Vec2 bob = side.away * kBob;
    const ui::Rect reach{glm::min(pointer.min, pointer.min + bob), glm::max(pointer.max, pointer.max + bob)};
    if (reach.min.x < 0 || reach.min.y < 0 || reach.max.x > screen.x || reach.max.y > screen.y) {
        return std::numeric_limits<float>::max();
    }
    // Hiding the middle of a control, where its icon or words are, counts for more than any overlap, and the middle
    // of a text for more than the edge of one. A text that is touched at all is harder to read, so it counts whole,
    // and more than the edge of a button, however short it is; the edge of a card counts for less.
    const float hidden = Area(ui::Rect{{}, screen});
    const float leastText = kLeastText * scale * scale;
    float covered = 0;
    float touched = 0;
    for (const Obstacle& obstacle : obstacles) {
        // Words are touched if they are touched anywhere along the bob.
        const bool words = obstacle.kind == Obstacle::Kind::Words;
        const float overlap = Area((words ? reach : pointer).Intersect(obstacle.rect));
        if (overlap <= 0) continue;
        switch (obstacle.kind) {
            case Obstacle::Kind::Control:
                covered += overlap + (pointer.Contains(obstacle.rect.centre()) ? hidden : 0);
                break;
            case Obstacle::Kind::Words:
            case Obstacle::Kind::Text:
                touched += kTextOverlap * std::max(Area(obstacle.rect), leastText);
                covered += kTextOverlap * overlap + (pointer.Contains(obstacle.rect.centre()) ? hidden / 4 : 0);
                break;
            case Obstacle::Kind::Card:
                covered += kCardOverlap * overlap;
                break;
        }
    }
    // A smaller pointer is harder to see: it had better cover much less. A text that it touches is as hard to read
    // whatever the pointer's size.
    const float area = place.size * place.size;
    return covered / (area * area) + touched;
}

TutorialGuide::PointerPlace TutorialGuide::ChoosePointerPlace(const std::vector<Obstacle>& obstacles,
                                                              const ui::Rect& control) const {
    const Vec2 screen = platform().screen.size();
    const float size = kPointerSize * ui::CanvasScale(platform().screen);
    const bool low = control.centre().y > screen.y / 2;
    const bool right = control.centre().x > screen.x / 2;
    // Towards the middle of the screen first, up or down, then sideways, then the far sides.
    const Side sides[] = {low ? Side::Above : Side::Below, right ? Side::Left : Side::Right,
                          low ? Side::Below : Side::Above, right ? Side::Right : Side::Left};
    PointerPlace best{static_cast<int>(sides[0]), 0};
    float leastCovered = std::numeric_limits<float>::max();
    for (const float share : kPointerSizes) {
        for (std::size_t shift = 0; shift < std::size(kPointerShifts) + 2; ++shift) {
            for (const Side side : sides) {
                const Vec2 along = Vec2(1) - glm::abs(kSides[static_cast<int>(side)].away);
                const std::vector<float> shifts = ShiftsAlong(glm::dot(along, control.size()), size * share);
                if (shift >= shifts.size()) continue;
                const PointerPlace place{static_cast<int>(side), shifts[shift], share};
                const float covered = PointerCover(obstacles, control, place);
                if (covered < leastCovered) {
                    leastCovered = covered;
                    best = place;
                }
                if (covered == 0) return best;
            }
        }
    }
    return best;
}

void TutorialGuide::LateUpdate() {
    if (!focus_) return;
    const ui::Rect control = focus_->ScreenRect();
    const float size = kPointerSize * ui::CanvasScale(platform().screen);
    const double now = time().realNow;
    const bool review = now >= reviewAt_;
    bool moved = control != pointedAt_;
    if (moved || review) {
        // The control may have moved, or what lies around it may have come in since.
        const std::vector<Obstacle> obstacles = PointerObstacles();
        const PointerPlace place = ChoosePointerPlace(obstacles, control);
        // A pointer that was made smaller to keep clear grows back once there is room.
        const float standing = PointerCover(obstacles, control, pointerPlace_);
        const float chosen = PointerCover(obstacles, control, place);
        if (moved || chosen < standing || (chosen <= standing && place.size > pointerPlace_.size)) {
            moved |= place.side != pointerPlace_.side || place.shift != pointerPlace_.shift ||
                     place.size != pointerPlace_.size;
            pointerPlace_ = place;
        }
        pointedAt_ = control;
    }
    const PointerSide& side = kSides[pointerPlace_.side];
    const ui::Rect pointer =
        PointerRect(control, side, pointerPlace_.shift, size * pointerPlace_.size, platform().screen.size());
    pointer_->size = Vec2(kPointerSize * pointerPlace_.size);
    pointer_->object().localRotation = Euler(0, 0, side.turn);
    pointer_->object().localPosition = pointer_->PositionAt(pointer.centre());

    // What lies around the control may still be coming in, or may change when the control or the pointer moves.
    if (moved || review) {
        PlaceSpeech(!moved);
        reviewAt_ = now + kReviewSeconds;
    }
    const float bob = kBob * std::sin(static_cast<float>(std::fmod(now, 1)) * 2 * kPi);
    pointer_->object().localPosition = pointer_->PositionAt(pointer.centre() + side.away * bob);
}

}  // namespace hm

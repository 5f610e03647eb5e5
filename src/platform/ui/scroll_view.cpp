/*
 * Scrolls by moving one content widget: its `localPosition` along the axis is the offset, and no
 * other copy of it is kept. A drag moves the content and smooths a velocity; letting go starts a
 * routine that coasts on that velocity and takes an overshoot back frame by frame. A new drag or a
 * jump to an offset stops that routine first, so that the two do not move the content against each
 * other. The end is measured from the content's children at each use, so it follows them as they
 * change.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/painter.h"

namespace hm::ui {
namespace {

/// How quickly coasting dies away and an overshoot is taken back, each as a rate per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
// In canvas units per second. Coasting ends below this speed once less than half a unit of
// overshoot is left.
constexpr float kRestingSpeed = 8;
/// The share of the finger's movement that counts beyond an end.
constexpr float kOverscrollGrip = 0.35f;
constexpr float kWheelStep = 45;
constexpr float kBarWidth = 4;
constexpr float kBarMargin = 2;
constexpr float kShortestBar = 20;

}  // namespace

void ScrollView::Awake() {
    clipsChildren = true;
    // `offset()` and `MaxOffset()` dereference this without a check, so they must not run before
    // it is set.
    content_ = &Add(object(), "content", Fill());
}

void ScrollView::OnEnable() {
    // The content may have become shorter meanwhile; this clamps the old offset to it and drops
    // any leftover speed.
    ScrollTo(offset());
}

Vec2 ScrollView::Direction() const {
    return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
}

float ScrollView::offset() const {
    return glm::dot(Vec2(content_->object().localPosition), Direction());
}

void ScrollView::SetOffset(float offset) {
    content_->object().localPosition = Vec3(Direction() * offset, 0);
}

float ScrollView::MaxOffset() const {
    // The content fills the view, so the view's size stands in for it. The content's own position
    // is left out, which keeps the result the same however far it is scrolled.
    const Frame view{{}, FrameOf(object()).size};
    const int along = axis == Axis::Vertical ? 1 : 0;
    float beyond = 0;
    for (const Object* child : content_->object().children()) {
        const Widget* widget = child->Get<Widget>();
        if (!widget || !child->activeSelf()) continue;
        const Rect bounds = widget->FrameIn(view).ScreenRect();
        const float reach = axis == Axis::Vertical ? -bounds.min.y : bounds.max.x;
        // In a view 200 high, a child whose lower edge is 250 below the centre reaches 150 beyond
        // the edge; with a padding of 6 the end is at 156.
        beyond = std::max(beyond, reach - view.size[along] / 2);
    }
    return beyond > 0.01f ? beyond + endPadding : 0;
}

void ScrollView::ScrollTo(float offset) {
    // A routine still coasting would overwrite the new offset in the next frame.
    StopRoutine(coasting_);
    velocity_ = 0;
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::BringIntoView(const Object& target) {
    const Frame view = FrameOf(object());
    const Rect pixels = FrameOf(target).ScreenRect();
    const Vec2 along = glm::abs(Direction());
    const float targetSize = glm::dot(glm::abs(view.toScreen.Undo(pixels.max) - view.toScreen.Undo(pixels.min)), along);
    const float slack = std::max((glm::dot(view.size, along) - targetSize) / 2, 0.f);
    const float ahead = -glm::dot(view.toScreen.Undo(pixels.centre()), Direction());
    // A target 40 high in a view of 200 has a slack of 80. If its centre lies 130 below the
    // view's, the content moves by 130 - 80 = 50, which brings its lower edge just inside. Within
    // the slack nothing moves.
    ScrollTo(offset() + ahead - std::clamp(ahead, -slack, slack));
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    const bool vertical = std::abs(direction.y) >= std::abs(direction.x);
    // Refusing a drag when there is nowhere to scroll leaves it to a control further up.
    return vertical == (axis == Axis::Vertical) && (MaxOffset() > 0 || offset() != 0);
}

void ScrollView::OnDrag(Vec2 pixel, Vec2 delta) {
    StopRoutine(coasting_);
    const Affine toScreen = FrameOf(object()).toScreen;
    const float moved = glm::dot(toScreen.Undo(pixel) - toScreen.Undo(pixel - delta), Direction());
    const float wanted = offset() + moved;
    const float end = MaxOffset();
    // Only the part of the movement that lies beyond an end is resisted.
    const float within = std::clamp(wanted, 0.f, end) - std::clamp(offset(), 0.f, end);
    // With the end at 100, a movement of 30 from 90 counts 10 in full and 20 at 0.35, which gives
    // 107.
    SetOffset(offset() + within + (moved - within) * kOverscrollGrip);
    // Averaging with the last speed evens out jerky frames, and a finger that rests before it
    // lifts loses its speed.
    if (time().realDelta > 0) velocity_ = Lerp(velocity_, moved / time().realDelta, 0.5f);
}

void ScrollView::OnDragEnd() {
    RestartRoutine(coasting_, Coast());
}

void ScrollView::OnWheel(float steps) {
    ScrollTo(offset() - steps * kWheelStep);
}

Routine ScrollView::Coast() {
    while (true) {
        co_await NextFrame();
        const float seconds = time().realDelta;
        if (platform().input.pointer().touching()) velocity_ = 0;
        const float nearest = std::clamp(offset(), 0.f, MaxOffset());
        const float overshoot = offset() - nearest;
        // Beyond an end the speed dies much faster, at 56 per second instead of 3, so that the
        // spring soon prevails.
        velocity_ *= std::exp(-(overshoot == 0 ? kFriction : 4 * kSpring) * seconds);
        if (std::abs(velocity_) < kRestingSpeed && std::abs(overshoot) < 0.5f) {
            velocity_ = 0;
            SetOffset(nearest);
            co_return;
        }
        SetOffset(nearest + overshoot * std::exp(-kSpring * seconds) + velocity_ * seconds);
    }
}

void ScrollView::Draw(Painter& painter) const {
    Image::Draw(painter);
    const float end = MaxOffset();
    // Nothing to scroll means no bar, and the division by `end` below needs this too.
    if (end <= 0) return;
    const Vec2 along = glm::abs(Direction());
    const Vec2 across = Vec2(1) - along;
    const Vec2 room = painter.rect().Inset(Vec2(kBarMargin) + along * kBarWidth).size();
    const float length = glm::dot(room, along);
    // A length of 100 with 100 more to scroll gives a bar of 50, the share of the whole that is in
    // view.
    const float bar = std::max(length * length / (length + end), kShortestBar);
    const Vec2 centre = -Direction() * (std::clamp(offset() / end, 0.f, 1.f) - 0.5f) * (length - bar) +
                        across * Vec2(1, -1) * (room - kBarWidth) / 2.f;
    painter.DrawSprite(barSprite, Rect::Around(centre, along * bar + across * kBarWidth));
}

}  // namespace hm::ui

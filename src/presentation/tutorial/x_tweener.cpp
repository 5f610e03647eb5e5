/*
 * Moves a value between two ends over time. Update advances a timer, turns it into a factor
 * through the curve and passes that to ChangeValue, which the derived class implements;
 * XTweenColor mixes its two colours there and writes the result to the widget. When the timer
 * leaves the range of the pass, EndPass stops, restarts or turns the tween. The Play methods start
 * from the current value, while OnEnable and Start go back to the configured ends.
 */
#include "presentation/tutorial/x_tweener.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace hm {
namespace {

/// A backward pass begins this far short of the end, so that it does not count as finished.
constexpr float kEndMargin = 0.01f;

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    // Needs at least one key, and keys sorted by time. The search finds the first key strictly
    // later than the time, so the span is above 0 even when two keys share a time. The default
    // keys give a straight line: at 0.25 the blend is 0.15625 and the tangents add 0.09375, which
    // makes 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float s = (time - previous.time) / span;
    return previous.value + (next->value - previous.value) * s * s * (3 - 2 * s) +
           span * s * (1 - s) * (previous.outTangent * (1 - s) - next->inTangent * s);
}

void XTweener::Play() {
    playing = true;
    SetStartValue();
}

void XTweener::PlayForward() {
    tweenTimer = 0;
    reverse = false;
    Play();
}

void XTweener::PlayReverse() {
    reverse = playing = true;
    // Update ignores a timer that has reached the duration, so a pass of 1 s starts at 0.99 and
    // runs down.
    tweenTimer = duration - kEndMargin;
    SetEndValue();
}

void XTweener::PlayBack() {
    if (reverse) return PlayForward();
    PlayReverse();
}

void XTweener::Stop() {
    playing = false;
    ResetAllComponentsToFirstValues();
}

void XTweener::Sample(float factor) {
    playing = false;
    ChangeValue(factor);
}

void XTweener::OnEnable() {
    if (!resetAndPlayOnEnable) return;
    SetValue();
    ChangeValue(0);
    playing = true;
    tweenTimer = -startDelay;
}

void XTweener::Start() {
    SetValue();
    if (!reverse) tweenTimer = -std::abs(startDelay);
}

void XTweener::Update() {
    if (!playing || (!ignoreTimescale && time().scale < 1)) return;
    // The overshoot of the wait counts towards the pass: a frame of 0.016 s at -0.010 starts it at
    // 0.006.
    if (tweenTimer < 0) {
        tweenTimer += time().realDelta;
        return;
    }
    // The timer is not negative here, so with a duration of 0 the next line returns before the
    // division.
    if (duration == 0) ChangeValue(reverse ? 0 : 1);
    if (tweenTimer >= duration) return;
    tweenTimer += reverse ? -time().realDelta : time().realDelta;
    ChangeValue(animationCurve.Evaluate(tweenTimer / duration));
    if (tweenTimer < 0 || tweenTimer >= duration) EndPass();
}

void XTweener::EndPass() {
    switch (playStyle) {
        case Style::Once:
            // Set after a backward pass too, so that the timer reads as finished in both
            // directions.
            tweenTimer = duration;
            playing = false;
            SetEnabled(false);
            break;
        case Style::Loop:
            tweenTimer = reverse ? duration - kEndMargin : 0;
            break;
        case Style::PingPong:
            // After a backward pass the timer is left slightly below 0, and Update counts it up as
            // a short wait before going forward.
            reverse = !reverse;
            if (reverse) tweenTimer = duration - kEndMargin;
            break;
    }
}

void XTweenColor::SetValue() {
    startColor = from;
    endColor = to;
}

void XTweenColor::ChangeValue(float factor) {
    // The alpha of the two ends is not used; value keeps its own.
    value = Color(Lerp(Vec3(startColor), Vec3(endColor), factor), value.a);
    ObjectType();
}

void XTweenColor::SetStartValue() {
    startColor = value;
    endColor = to;
}

void XTweenColor::SetEndValue() {
    startColor = from;
    endColor = value;
}

void XTweenColor::ResetAllComponentsToFirstValues() {
    value = kWhite;
    ObjectType();
}

void XTweenColor::ObjectType() {
    // A tint multiplies the colours beneath it, so white brings each child back to its own resting colour.
    if (includeChildren) {
        object().Get<ui::Widget>()->tint = value;
    } else if (auto* image = object().Get<ui::Image>()) {
        image->color = Color(Vec3(value), image->color.a);
    } else if (auto* label = object().Get<ui::Label>()) {
        label->Colored(Color(Vec3(value), label->ink.color.a));
    }
}

}  // namespace hm

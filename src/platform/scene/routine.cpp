/*
 * Runs a coroutine in slices. Each `co_await` passes through `await_transform`, which notes when
 * to wake or keeps the awaited routine in `inner`; `Advance` checks that before it resumes.
 */
#include "platform/scene/routine.h"

namespace hm {
namespace {

/// Frame times are floats, so their sum can fall a hair short of a wait that is really over.
constexpr double kTolerance = 1e-5;

bool IsDue(const Routine::promise_type& promise, const FrameTime& time) {
    if (time.frame < promise.firstFrame) return false;
    if (promise.pause.kind == Pause::Kind::Condition) return promise.pause.condition();
    return (promise.pause.kind == Pause::Kind::GameTime ? time.now : time.realNow) + kTolerance >= promise.wakeAt;
}

}  // namespace

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

bool Routine::Advance(const FrameTime& time) {
    if (!coroutine_ || coroutine_.done()) return false;
    // A copy, because the resumed code may start routines, and the scene's growing list then moves
    // this `Routine` elsewhere.
    const auto coroutine = coroutine_;
    promise_type& promise = coroutine.promise();
    promise.time = &time;
    if (promise.inner.coroutine_) {
        if (promise.inner.Advance(time)) return true;
        // A finished routine left here would make the next pause end early.
        promise.inner = Routine();
    } else if (!IsDue(promise, time)) {
        return true;
    }
    coroutine.resume();
    return !coroutine.done();
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.coroutine_ = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Pause next) {
    pause = std::move(next);
    wakeAt = (pause.kind == Pause::Kind::GameTime ? time->now : time->realNow) + pause.seconds;
    // Holds back even `Wait(0)` when `Scene::Step` reaches a routine in the frame that started it.
    firstFrame = time->frame + 1;
    return {false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine routine) {
    if (!routine.Advance(*time)) return {true};
    inner = std::move(routine);
    return {false};
}

}  // namespace hm

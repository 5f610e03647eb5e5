#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/scene/frame_time.h"

namespace hm {

/// What a routine waits for. Every wait lasts at least until the next frame.
struct Pause {
    enum class Kind { GameTime, RealTime, Condition };

    Pause(Kind kind, double seconds) : kind(kind), seconds(seconds) {}
    explicit Pause(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Pause Wait(double seconds) {
    return {Pause::Kind::GameTime, seconds};
}

inline Pause WaitRealtime(double seconds) {
    return {Pause::Kind::RealTime, seconds};
}

/// Resumes in the next frame, also while the game is paused.
inline Pause NextFrame() {
    return WaitRealtime(0);
}

inline Pause WaitUntil(std::function<bool()> condition) {
    return Pause(std::move(condition));
}

/// A timed routine: a coroutine that awaits pauses or other routines. It does nothing until a component starts it.
///
///     Routine Torch::Flicker(float seconds) {
///         co_await Wait(seconds);
///     }
///
/// Take arguments by value, hold objects through handles across a wait, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine();

    /// Runs on if what the routine waits for has come. Returns whether there is more to do.
    bool Advance(const FrameTime& time);

private:
    Routine() = default;

    std::coroutine_handle<promise_type> coroutine_;
};

struct Routine::promise_type {
    /// Suspends unless an awaited routine has finished without waiting.
    struct Awaiter {
        bool finished;
        bool await_ready() const noexcept { return finished; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    Awaiter await_transform(Pause next);
    Awaiter await_transform(Routine routine);

    const FrameTime* time = nullptr;
    Pause pause = NextFrame();
    double wakeAt = 0;
    std::uint64_t firstFrame = 0;
    Routine inner;
};

}  // namespace hm

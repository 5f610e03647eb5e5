#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace hm {

enum class PointerPhase { None, Began, Stationary, Moved, Ended };

/// The first finger, or the mouse with its left button.
struct Pointer {
    PointerPhase phase = PointerPhase::None;
    /// In pixels from the top left. It keeps its last value after the finger lifts.
    Vec2 position{};
    /// The movement since the previous frame while pressed.
    Vec2 delta{};

    /// Also true in the frame in which the touch ends.
    bool touching() const { return phase != PointerPhase::None; }
};

enum class InputKey { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };

/// The player's input, frame by frame. The window or a scenario pushes events; the game reads the state.
/// A press and its release never share a frame, so even the quickest tap is seen to begin and to end.
class Input {
public:
    void PushPress(Vec2 position) { events_.push_back({Event::Press, position}); }
    void PushMove(Vec2 position) { events_.push_back({Event::Move, position}); }
    void PushRelease(Vec2 position) { events_.push_back({Event::Release, position}); }
    void PushKey(InputKey key) { next_.keys.push_back(key); }
    void PushText(std::string_view text) { next_.text += text; }
    void PushWheel(float steps) { next_.wheel += steps; }

    /// Turns pushed events into this frame's state. Called by the engine.
    void BeginFrame();

    const Pointer& pointer() const { return pointer_; }
    const std::vector<InputKey>& keys() const { return current_.keys; }
    bool WasPressed(InputKey key) const;
    /// What was typed in this frame, in UTF-8.
    const std::string& text() const { return current_.text; }
    /// Positive when the wheel turned away from the player.
    float wheel() const { return current_.wheel; }

private:
    struct Event {
        enum Kind { Press, Move, Release } kind;
        Vec2 position;
    };
    struct Batch {
        std::vector<InputKey> keys;
        std::string text;
        float wheel = 0;
    };

    std::deque<Event> events_;
    Pointer pointer_;
    Batch next_;
    Batch current_;
};

}  // namespace hm

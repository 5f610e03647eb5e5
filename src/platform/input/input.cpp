#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace hm {

void Input::BeginFrame() {
    current_ = std::exchange(next_, {});

    const bool held = pointer_.touching() && pointer_.phase != PointerPhase::Ended;
    const Vec2 previous = pointer_.position;
    pointer_.phase = held ? PointerPhase::Stationary : PointerPhase::None;
    while (!events_.empty()) {
        const Event event = events_.front();
        // Movement gets a frame of its own before the release, so that a quick swipe is seen as a drag.
        if (event.kind == Event::Release && pointer_.phase == PointerPhase::Moved) break;
        events_.pop_front();
        pointer_.position = event.position;
        if (event.kind == (held ? Event::Release : Event::Press)) {
            pointer_.phase = held ? PointerPhase::Ended : PointerPhase::Began;
            break;
        }
        if (held && pointer_.position != previous) pointer_.phase = PointerPhase::Moved;
    }
    pointer_.delta = held ? pointer_.position - previous : Vec2{};
}

bool Input::WasPressed(InputKey key) const {
    return std::ranges::find(current_.keys, key) != current_.keys.end();
}

}  // namespace hm

#pragma once

#include <cstdint>

namespace hm {

/// A scene's clocks, in seconds. Game time follows `scale`; real time does not.
struct FrameTime {
    /// 0 pauses the game. A change counts from the next frame.
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
};

}  // namespace hm

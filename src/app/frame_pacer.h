#pragma once

#include <chrono>

namespace hm {

/// Holds a loop to a frame rate by sleeping, and measures how long each frame took.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Returns the seconds since the previous return.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point previous_ = Steady::now();
    Steady::time_point due_ = previous_;
};

}  // namespace hm

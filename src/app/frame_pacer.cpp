#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hm {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    const Steady::duration period = Steady::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
    due_ = std::max(due_ + period, Steady::now());
    std::this_thread::sleep_until(due_);
    const Steady::time_point now = Steady::now();
    return std::chrono::duration<float>(now - std::exchange(previous_, now)).count();
}

}  // namespace hm

/*
 * Times a running game's frames and keeps three costs for each one recorded: the step alone, the
 * step with its drawing, and the processor time. A FrameRecorder hangs itself on the game's
 * `afterFrame`, so samples arrive while other code drives the game, and quantiles are worked out
 * from them on request.
 */
#include "frame_times.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "app/display.h"
#include "driver/game_driver.h"

namespace hm {
namespace {

// Takes a copy, because nth_element reorders the values it searches.
double Quantile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    // The rank counts from 1: half of 5 values gives ceil(2.5) = 3, the third smallest. The clamp
    // lets fraction 0 pick the smallest.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, values.size()) - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

}  // namespace

void FrameTimes::Add(double stepSeconds, double frameSeconds, double processorSeconds) {
    steps_.push_back(stepSeconds);
    frames_.push_back(frameSeconds);
    processor_.push_back(processorSeconds);
}

double FrameTimes::StepQuantile(double fraction) const {
    return Quantile(steps_, fraction);
}

double FrameTimes::FrameQuantile(double fraction) const {
    return Quantile(frames_, fraction);
}

double FrameTimes::ProcessorQuantile(double fraction) const {
    return Quantile(processor_, fraction);
}

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double DrawFrame(GameDriver& game) {
    const auto begun = std::chrono::steady_clock::now();
    game.Draw().window().Present();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

int TrianglesDrawn(GameDriver& game) {
    return game.display() ? game.display()->renderer().trianglesDrawn() : 0;
}

FrameRecorder::FrameRecorder(GameDriver& game, int drawEvery) : game_(game) {
    DrawFrame(game);  // The first picture opens the window and uploads the content.
    // The callback holds `this`, so the game must outlive the recorder. A `drawEvery` of 25 draws
    // frames 25, 50 and so on; 0 would divide by zero.
    game.afterFrame = [this, drawEvery, frame = 0]() mutable {
        if (++frame % drawEvery != 0) return;
        const double processorBefore = ProcessorSeconds();
        const double drawing = DrawFrame(game_);
        const double step = game_.lastStepSeconds();
        // The step is over by now, so its real time is added to the processor time of the drawing.
        times.Add(step, step + drawing, step + ProcessorSeconds() - processorBefore);
        mostTriangles = std::max(mostTriangles, TrianglesDrawn(game_));
    };
}

FrameRecorder::~FrameRecorder() {
    game_.afterFrame = nullptr;
}

}  // namespace hm

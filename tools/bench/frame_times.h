#pragma once

#include <cstddef>
#include <vector>

namespace hm {

class GameDriver;

/// What each frame cost in real time: the game's own step, and that step with the drawing of its picture. Also the
/// processor time of the whole frame over all threads, which a busy machine changes less than the real time.
class FrameTimes {
public:
    void Add(double stepSeconds, double frameSeconds, double processorSeconds);

    std::size_t count() const { return steps_.size(); }
    /// The share `fraction` of the frames took at most this long; nearest rank, 0 when there are none.
    double StepQuantile(double fraction) const;
    double FrameQuantile(double fraction) const;
    double ProcessorQuantile(double fraction) const;

private:
    std::vector<double> steps_;
    std::vector<double> frames_;
    std::vector<double> processor_;
};

/// Draws the frames of a running game in software, as its window would, and times them for as long as it lives.
class FrameRecorder {
public:
    /// Draws one frame in `drawEvery`, and records only those.
    explicit FrameRecorder(GameDriver& game, int drawEvery = 1);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    FrameTimes times;
    /// The most triangles that one recorded frame sent to the driver.
    int mostTriangles = 0;

private:
    GameDriver& game_;
};

/// Draws the current frame and waits for the picture to be finished. Returns the seconds that took.
double DrawFrame(GameDriver& game);
/// The processor time that this program has used, over all its threads.
double ProcessorSeconds();
/// How many triangles the last drawn frame sent to the driver.
int TrianglesDrawn(GameDriver& game);

}  // namespace hm

#pragma once

#include <cstdio>
#include <string>

namespace hm {

struct GameBenchOptions {
    /// A few frames of each measure, to see that the benchmark itself still runs. Its figures mean nothing.
    bool quick = false;
    /// The length of the long run, in simulated minutes.
    double minutes = 60;
    /// Where to put a picture of each measured state; empty for none.
    std::string shotsFolder;
    /// Runs only that measure, in this process: launch, frames, settings or memory. Empty for all of them, each in a
    /// process of its own.
    std::string part;
    /// For the launch: the data folder of a returning player.
    std::string savedFolder;
};

/// Measures the game as a player meets it, drawn in software at 1280 x 720 with the default settings, and prints a
/// table to `output`: frame and step times in the busiest battle and in the kingdom, the cost of each quality level
/// and resolution factor, the launch, the memory over a long run and the installed size.
/// Throws when a state cannot be reached.
void RunGameBench(const GameBenchOptions& options, std::FILE* output);

}  // namespace hm

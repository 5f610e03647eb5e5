#pragma once

#include <string>
#include <thread>
#include <vector>

namespace hm {

/// Whether a program of that name can be run.
bool IsOnPath(const std::string& program);

/// Runs other programs one after another, off the frame thread and never through a shell. What they print is dropped.
class ProgramQueue {
public:
    /// Waits for those that are still to run.
    ~ProgramQueue();

    /// `command` is the program's name and then its arguments.
    void Run(std::vector<std::string> command);

private:
    /// Each program has a thread, which first waits for the one before.
    std::thread last_;
};

}  // namespace hm

#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace hm {

/// A program that a test runs beside itself. It is killed with this object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its output and errors; empty once it has ended or stays silent for long.
    std::string ReadLine();
    void Signal(int signal) const;
    /// Waits for its end and returns its exit status.
    int Wait();
    /// The same, or nothing when it is still running after that long.
    std::optional<int> Wait(std::chrono::milliseconds limit);

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

}  // namespace hm

/*
 * Runs a command with its output and errors joined in one pipe, which the parent reads line by
 * line. pid_ ties the methods together: it is nonzero until a Wait has collected the child, and
 * after that Signal does nothing.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

namespace hm {
namespace {

constexpr int kPatienceMs = 60'000;

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    int ends[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the child; the copies made by dup2 lack
    // the flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    output_ = ends[0];
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDERR_FILENO);
    const int result = posix_spawnp(&pid_, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // While the parent holds a write end, reading would never meet the end of the output.
    close(ends[1]);
    if (result != 0) throw std::runtime_error("cannot run " + command[0]);
}

ChildProcess::~ChildProcess() {
    // Killing first keeps the Wait below from blocking on a child that still runs.
    Signal(SIGKILL);
    Wait();
    close(output_);
}

// Reads single bytes so that nothing after the line break is lost to the next call. The end of
// output, or 60 seconds without a byte, returns what has arrived so far.
std::string ChildProcess::ReadLine() {
    std::string line;
    pollfd readable{output_, POLLIN, 0};
    char c = 0;
    while (poll(&readable, 1, kPatienceMs) > 0 && read(output_, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (pid_ != 0) kill(pid_, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    // The id is cleared because the system may give it to another process once the child is
    // collected.
    if (pid_ != 0) waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (pid_ != 0 && waitpid(pid_, &status, WNOHANG) == 0) {
        // pid_ stays set on a timeout, so the caller can still signal the child or wait again.
        if (std::chrono::steady_clock::now() > end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hm

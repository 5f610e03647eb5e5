/*
 * Looks up programs on the PATH and runs commands in the order given, without blocking the caller
 * of `Run`. Each command's thread owns the thread before it, so the queue is a chain held by its
 * last link.
 */
#include "platform/services/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/core/log.h"

namespace hm {
namespace {

bool RunToEnd(std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // `posix_spawnp` finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);
    }
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) return false;

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so only other errors end it.
        if (errno != EINTR) return false;
    }
    return status == 0;
}

}  // namespace

bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + '/' + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

ProgramQueue::~ProgramQueue() {
    // Joining the last thread is enough, since it has joined the one before it, and so on back.
    if (last_.joinable()) last_.join();
}

void ProgramQueue::Run(std::vector<std::string> command) {
    // The capture empties `last_` before the new thread is assigned; assigning to a thread that is
    // still joinable would end the program.
    last_ = std::thread([before = std::move(last_), command = std::move(command)]() mutable {
        if (before.joinable()) before.join();
        if (!RunToEnd(command)) Log::Info("{} did not succeed", command.front());
    });
}

}  // namespace hm

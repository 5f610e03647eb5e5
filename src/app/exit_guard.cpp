#include "app/exit_guard.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/render/display_connection.h"
#include "platform/storage/files.h"

namespace hm {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
/// How long the frame loop has to close by itself after a signal.
constexpr auto kGrace = 1s;
/// How long after the signal, or the display's end, the guard may still wait for a frame to finish and to save.
constexpr auto kLastSave = 1600ms;
/// After this the process ends whatever it is waiting for: a disk that does not answer, say.
constexpr auto kHardEnd = 1900ms;

// Besides the signals' own numbers, these bytes come down the pipe.
constexpr char kStop = 'q';
constexpr char kRewatch = 'w';
constexpr char kDisplayLost = 'x';

/// For the signal handlers and the display's callback, which take no argument.
ExitGuard* current = nullptr;
int wakeEnd = -1;
struct sigaction before[std::size(kSignals)];

void Wake(char byte) {
    const int saved = errno;
    while (write(wakeEnd, &byte, 1) < 0 && errno == EINTR) continue;
    errno = saved;
}

void OnSignal(int signal) {
    Wake(static_cast<char>(signal));
}

/// Ends the process however it is waiting, if all else fails.
void ArmHardEnd(Steady::duration after) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::max(after, Steady::duration(1ms)));
    const itimerval timer{
        {0, 0},
        {static_cast<time_t>(micros.count() / 1'000'000), static_cast<suseconds_t>(micros.count() % 1'000'000)}};
    signal(SIGALRM, SIG_DFL);
    setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace

ExitGuard::ExitGuard() {
    if (current) throw std::logic_error("only one exit guard may live at a time");
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe for the exit guard");
    current = this;
    wakeEnd = wake_[1];
    // SDL would otherwise turn them into a quit event of its own, which a frame that never returns never sees.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < std::size(kSignals); ++index) {
        sigaction(kSignals[index], &action, &before[index]);
        // Started with the signal ignored, as by nohup or for a job in the background, it stays ignored.
        if (before[index].sa_handler == SIG_IGN) sigaction(kSignals[index], &before[index], nullptr);
    }
    watcher_ = std::thread(&ExitGuard::Watch, this);
}

ExitGuard::~ExitGuard() {
    Wake(kStop);
    watcher_.join();
    display_connection::OnLost(nullptr);
    for (std::size_t index = 0; index < std::size(kSignals); ++index)
        sigaction(kSignals[index], &before[index], nullptr);
    for (const int end : wake_) close(end);
    if (display_ >= 0) close(display_);
    wakeEnd = -1;
    current = nullptr;
}

ExitGuard::DisplayWatch::DisplayWatch(ExitGuard& guard, int socket) : guard_(guard) {
    if (socket < 0) return;
    // A copy of its own can be polled without a care for what the display library does with the original.
    if (guard_.display_ < 0) guard_.display_ = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    guard_.watchingDisplay_ = true;
    display_connection::OnLost(&ExitGuard::DisplayLostHere);
    Wake(kRewatch);
}

ExitGuard::DisplayWatch::~DisplayWatch() {
    display_connection::OnLost(nullptr);
    guard_.watchingDisplay_ = false;
    Wake(kRewatch);
}

ExitGuard::Saving::Saving(ExitGuard& guard, std::function<bool()> save) : guard_(guard) {
    const std::lock_guard lock(guard_.savingMutex_);
    guard_.save_ = std::move(save);
}

ExitGuard::Saving::~Saving() {
    const std::lock_guard lock(guard_.savingMutex_);
    guard_.save_ = nullptr;
}

void ExitGuard::DisplayLostHere() {
    current->frameLoopStuck_ = true;
    Wake(kDisplayLost);
    while (true) pause();
}

void ExitGuard::Watch() {
    std::optional<Steady::time_point> signalled;
    while (true) {
        pollfd watched[] = {{wake_[0], POLLIN, 0}, {watchingDisplay_ ? display_.load() : -1, POLLRDHUP, 0}};
        int timeoutMs = -1;
        if (signalled) {
            timeoutMs = static_cast<int>(
                std::chrono::ceil<std::chrono::milliseconds>(*signalled + kGrace - Steady::now()).count());
            if (timeoutMs <= 0) EndNow(Reason::Signal);
        }
        if (poll(watched, std::size(watched), timeoutMs) < 0 && errno != EINTR) {
            Log::Warning("the exit guard cannot wait: {}", std::strerror(errno));
            for (const int signal : kSignals) std::signal(signal, SIG_DFL);  // They then end the game at once.
            return;
        }
        if (watched[1].revents & (POLLHUP | POLLERR | POLLRDHUP) && watchingDisplay_) EndNow(Reason::DisplayLost);
        char bytes[16];
        const ssize_t count = read(wake_[0], bytes, sizeof bytes);
        for (ssize_t index = 0; index < count; ++index) {
            switch (bytes[index]) {
                case kStop:
                    return;
                case kRewatch:
                    break;
                case kDisplayLost:
                    EndNow(Reason::DisplayLost);
                default:
                    // A second signal does not wait any longer.
                    if (signalled) EndNow(Reason::Signal);
                    signalled = Steady::now();
                    stopRequested_ = true;
                    break;
            }
        }
    }
}

void ExitGuard::EndNow(Reason reason) {
    stopRequested_ = true;
    // Both limits count from the signal, which came a grace ago, or from the display's end, which is now.
    const Steady::duration since = reason == Reason::Signal ? Steady::duration(kGrace) : Steady::duration(0s);
    const Steady::time_point now = Steady::now();
    ArmHardEnd(kHardEnd - since);

    std::optional<bool> saved;
    {
        const std::lock_guard saving(savingMutex_);
        if (save_) {
            // The frame loop lets go of the state between frames, unless it is stuck in the display with it.
            bool between = stateLock_.try_lock();
            while (!between && !frameLoopStuck_ && Steady::now() < now + kLastSave - since) {
                between = stateLock_.try_lock_for(10ms);
            }
            if (between) saved = save_();
        }
    }
    StopReplacingFiles(now + kHardEnd - since);

    const char* what = reason == Reason::DisplayLost ? "The connection to the display was lost."
                                                     : "The game did not close in time after it was asked to.";
    const char* progress = !saved   ? "What was saved before is kept."
                           : *saved ? "Your progress is saved."
                                    : "The latest changes could not be saved; what was saved before is kept.";
    Log::Warning("{} {} The game ends.", what, progress);
    std::fflush(nullptr);
    _exit(reason == Reason::Signal && saved.value_or(true) ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace hm

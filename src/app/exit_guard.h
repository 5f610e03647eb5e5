#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace hm {

/// Ends the game soon after it is asked to, by SIGTERM, SIGINT or SIGHUP, or after its display has gone, whatever
/// state it is in, even when a frame never returns.
///
/// A thread of its own takes the signals and watches the display's connection. A signal first asks the frame loop
/// to stop, which then saves and closes as usual. Should the loop not have ended a second later, or at once when the
/// display has gone (the loop cannot close a window without it), the guard saves the game itself, between two frames,
/// says so on the terminal and ends the process. Files are never left half replaced.
class ExitGuard {
public:
    /// Takes over the signals: make it before SDL starts. Only one may live at a time.
    ExitGuard();
    /// Hands the signals back. The game has ended by then.
    ~ExitGuard();
    ExitGuard(const ExitGuard&) = delete;
    ExitGuard& operator=(const ExitGuard&) = delete;

    /// True once the frame loop should stop.
    bool stopRequested() const { return stopRequested_; }

    /// Held by the frame loop while the game's state may change: events, the frame's step and the last save. The
    /// guard saves only while it holds this.
    std::timed_mutex& stateLock() { return stateLock_; }

    /// While it lives, the guard watches the display server's connection on that socket, if it is not -1. It must go
    /// before the connection is closed, as closing it looks the same as the server's end.
    class DisplayWatch {
    public:
        DisplayWatch(ExitGuard& guard, int socket);
        ~DisplayWatch();
        DisplayWatch(const DisplayWatch&) = delete;
        DisplayWatch& operator=(const DisplayWatch&) = delete;

    private:
        ExitGuard& guard_;
    };

    /// While it lives, a forced end first calls `save` on the guard's thread, with the state lock held. It returns
    /// whether the progress is on disk.
    class Saving {
    public:
        Saving(ExitGuard& guard, std::function<bool()> save);
        ~Saving();
        Saving(const Saving&) = delete;
        Saving& operator=(const Saving&) = delete;

    private:
        ExitGuard& guard_;
    };

private:
    enum class Reason { Signal, DisplayLost };

    void Watch();
    [[noreturn]] void EndNow(Reason reason);
    /// For the thread whose call to the display found it gone. Never returns.
    [[noreturn]] static void DisplayLostHere();

    int wake_[2] = {-1, -1};         ///< A pipe: the signals and the other threads write a byte to it.
    std::atomic<int> display_ = -1;  ///< The guard's own copy of the display's socket, closed with the guard.
    std::atomic<bool> watchingDisplay_ = false;
    std::atomic<bool> stopRequested_ = false;
    std::atomic<bool> frameLoopStuck_ = false;
    std::timed_mutex stateLock_;
    std::mutex savingMutex_;  ///< Guards `save_`, and is held while the guard uses it.
    std::function<bool()> save_;
    std::thread watcher_;
};

}  // namespace hm

#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace hm::cloud {

/// The threads that serve connections, one connection each. A worker starts whenever a connection finds none idle,
/// so that clients who connect and then wait only hold threads of their own, never another player's turn. Past
/// `mostWorkers` connections wait for a worker; a worker left idle for `idleLife` ends.
class ConnectionWorkers : public httplib::TaskQueue {
public:
    ConnectionWorkers(std::size_t mostWorkers, std::chrono::milliseconds idleLife);
    ~ConnectionWorkers() override;
    ConnectionWorkers(const ConnectionWorkers&) = delete;
    ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;

    void enqueue(std::function<void()> job) override;
    /// Returns once every job given so far has run.
    void shutdown() override;

    std::size_t workerCount() const;

private:
    void Work();
    /// Joins the workers that have ended by themselves.
    void JoinRetired();

    const std::size_t mostWorkers_;
    const std::chrono::milliseconds idleLife_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::list<std::thread> workers_;
    std::list<std::thread> retired_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace hm::cloud

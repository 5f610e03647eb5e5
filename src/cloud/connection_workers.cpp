/*
 * Runs queued jobs on threads that are started on demand and end when idle. One mutex guards the
 * queue, both thread lists and the idle count; jobs and joins run without it. A thread cannot join
 * itself, so an idle worker moves its own handle to the retired list, from which a later enqueue
 * or the shutdown joins it.
 */
#include "cloud/connection_workers.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace hm::cloud {

ConnectionWorkers::ConnectionWorkers(std::size_t mostWorkers, std::chrono::milliseconds idleLife)
    : mostWorkers_(mostWorkers), idleLife_(idleLife) {}

ConnectionWorkers::~ConnectionWorkers() {
    shutdown();
}

void ConnectionWorkers::enqueue(std::function<void()> job) {
    JoinRetired();
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // A woken worker counts as idle until it takes its job, but that job is still queued too, so
    // the comparison holds: with two idle, a third waiting job starts a thread.
    if (jobs_.size() > idle_ && workers_.size() < mostWorkers_) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // Out of threads for now: the job waits for one of the workers there are, or for the next start.
        }
    }
    wake_.notify_one();
}

void ConnectionWorkers::shutdown() {
    std::list<std::thread> ending;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taken in the same locked step that sets the flag: from then on the wait in Work
        // succeeds, so no worker looks for itself in the emptied list.
        ending.splice(ending.end(), workers_);
        ending.splice(ending.end(), retired_);
    }
    wake_.notify_all();
    for (std::thread& worker : ending) worker.join();
}

std::size_t ConnectionWorkers::workerCount() const {
    const std::lock_guard lock(mutex_);
    return workers_.size();
}

void ConnectionWorkers::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        const bool woken = wake_.wait_for(lock, idleLife_, [this] { return !jobs_.empty() || stopping_; });
        --idle_;
        if (!woken) {
            // Idle too long: the next enqueue or the shutdown joins this thread.
            const auto self = std::find_if(workers_.begin(), workers_.end(), [](const std::thread& worker) {
                return worker.get_id() == std::this_thread::get_id();
            });
            retired_.splice(retired_.end(), workers_, self);
            return;
        }
        if (jobs_.empty()) return;  // Stopping, and nothing left to do.
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        // Destroys what the job captured before the lock is taken again.
        job = nullptr;
        lock.lock();
    }
}

void ConnectionWorkers::JoinRetired() {
    std::list<std::thread> ended;
    {
        const std::lock_guard lock(mutex_);
        ended.swap(retired_);
    }
    for (std::thread& worker : ended) worker.join();
}

}  // namespace hm::cloud

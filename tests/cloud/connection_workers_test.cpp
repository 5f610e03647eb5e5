/*
 * Checks that the pool starts threads as jobs need them, lets idle ones end, and drains its queue
 * on shutdown. Stalls supplies jobs that block, which pins workers so that their number can be
 * read at a known moment. The tests wait for started to reach the expected count before they look
 * at the pool, then call Release to let the jobs finish. Results come from other threads, so
 * counters are atomic and mostly polled through Eventually.
 */
#include "cloud/connection_workers.h"

#include <gtest/gtest.h>

#include <atomic>

namespace hm::cloud {
namespace {

using namespace std::chrono_literals;

/// Whether `condition` comes true within a few seconds.
template <typename Condition>
bool Eventually(Condition condition) {
    for (int tries = 0; tries < 10'000 && !condition(); ++tries) std::this_thread::sleep_for(1ms);
    // Checks once more because the loop can end right after a sleep, with the last change unseen.
    return condition();
}

/// Jobs that stay busy until released, as connections to clients who say nothing.
struct Stalls {
    std::function<void()> Job() {
        return [this] {
            ++started;
            std::unique_lock lock(mutex);
            // The predicate lets a job that starts after Release pass straight through, as the
            // fifth and sixth do in the first test.
            released.wait(lock, [this] { return isReleased; });
            ++finished;
        };
    }
    void Release() {
        const std::lock_guard lock(mutex);
        isReleased = true;
        released.notify_all();
    }

    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::atomic<int> started = 0;
    std::atomic<int> finished = 0;
};

TEST(ConnectionWorkers, GrowWhileAllAreBusyUpToTheirCapAndServeTheRestInTurn) {
    // The idle time of 60 s is far longer than the test, so no worker ends and the count stays at
    // 4.
    ConnectionWorkers workers(4, 60s);
    EXPECT_EQ(workers.workerCount(), 0u);
    Stalls stalls;
    for (int job = 0; job < 6; ++job) workers.enqueue(stalls.Job());
    ASSERT_TRUE(Eventually([&] { return stalls.started == 4; }));
    EXPECT_EQ(workers.workerCount(), 4u);
    stalls.Release();
    ASSERT_TRUE(Eventually([&] { return stalls.finished == 6; }));

    // At the cap, the idle workers take what comes next.
    std::atomic<int> done = 0;
    for (int job = 0; job < 10; ++job) workers.enqueue([&] { ++done; });
    EXPECT_TRUE(Eventually([&] { return done == 10; }));
    EXPECT_EQ(workers.workerCount(), 4u);
}

TEST(ConnectionWorkers, IdleWorkersEndAndNewOnesStartForLaterJobs) {
    ConnectionWorkers workers(8, 20ms);
    Stalls stalls;
    for (int job = 0; job < 5; ++job) workers.enqueue(stalls.Job());
    ASSERT_TRUE(Eventually([&] { return stalls.started == 5; }));
    stalls.Release();
    EXPECT_TRUE(Eventually([&] { return workers.workerCount() == 0; }));

    std::atomic<bool> ran = false;
    workers.enqueue([&] { ran = true; });
    EXPECT_TRUE(Eventually([&] { return ran.load(); }));
}

TEST(ConnectionWorkers, ShutdownRunsTheJobsStillWaiting) {
    ConnectionWorkers workers(2, 60s);
    Stalls stalls;
    std::atomic<int> done = 0;
    for (int job = 0; job < 2; ++job) workers.enqueue(stalls.Job());
    for (int job = 0; job < 50; ++job) workers.enqueue([&] { ++done; });
    // shutdown blocks this thread until the queue is empty, so the release has to come from
    // another one that is already running.
    const std::jthread releaser([&] {
        std::this_thread::sleep_for(50ms);
        stalls.Release();
    });
    workers.shutdown();
    // Read without polling: all 50 jobs were queued behind two stalled workers and must have run
    // by the time shutdown returns.
    EXPECT_EQ(done, 50);
    EXPECT_EQ(workers.workerCount(), 0u);
}

}  // namespace
}  // namespace hm::cloud

/*
 * Checks that jobs run on the pool's own threads, return results through futures, and are dropped
 * if still queued when the pool is destroyed. Promises fix the order of events, so no test relies
 * on sleeping.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/WorkerPool.h"

namespace engine {
namespace {

TEST(WorkerPool, JobsRunOffTheCallingThreadAndHandBackTheirValues) {
    WorkerPool pool(3);
    EXPECT_EQ(pool.threadCount(), 3u);
    std::vector<std::future<int>> squares;
    std::vector<std::future<std::thread::id>> where;
    for (int i = 0; i < 20; ++i) {
        squares.push_back(pool.Submit([i] { return i * i; }));
        where.push_back(pool.Submit([] { return std::this_thread::get_id(); }));
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(squares[i].get(), i * i);
        EXPECT_NE(where[i].get(), std::this_thread::get_id());
    }
}

TEST(WorkerPool, GoingAwayDropsTheQueuedJobsAndWaitsForTheRunningOne) {
    std::promise<void> release, started;
    std::future<int> running, queued;
    auto pool = std::make_unique<WorkerPool>(1);
    running = pool->Submit([&] {
        started.set_value();
        release.get_future().wait();
        return 1;
    });
    queued = pool->Submit([] { return 2; });
    started.get_future().wait();  // the one thread is busy: the second job waits in line
    // Destroying the pool blocks until the running job returns, and that job waits for release.
    // Doing it on this thread would never get as far as releasing it.
    std::thread closing([&pool] { pool.reset(); });
    queued.wait();  // dropped while the first still runs
    release.set_value();
    closing.join();
    EXPECT_EQ(running.get(), 1);
    // A dropped job leaves a broken promise, which ends the wait and makes get throw.
    EXPECT_THROW(queued.get(), std::future_error);
}

}  // namespace
}  // namespace engine

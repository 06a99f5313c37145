#pragma once
// A few threads that do long, self-contained work (drawing pictures,
// synthesizing sounds) while the main thread runs the game. Jobs start in the
// order they were given. A job touches nothing of the scene: it computes a
// value and hands it back through its future, and only the main thread puts
// that value to use. Going away, the pool drops the jobs not yet started (their
// futures then report a broken promise) and waits for the running ones.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    /// `threads` 0 picks one fewer than the machine's processors (at least one).
    explicit WorkerPool(std::size_t threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class F>
    std::future<std::invoke_result_t<F>> Submit(F job) {
        using R = std::invoke_result_t<F>;
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
        std::future<R> result = task->get_future();
        Push([task] { (*task)(); });
        return result;
    }

    std::size_t threadCount() const { return threads_.size(); }

  private:
    void Push(std::function<void()> job);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// The pool of this run, made on first use and gone at exit.
WorkerPool& workers();

}  // namespace engine

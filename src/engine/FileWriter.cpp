/*
 * Queues file-writing jobs and runs them one at a time on a background thread. Write puts a job in
 * waiting_ and signals wake_; Run takes the front job, calls it with mutex_ released, and leaves
 * the result for TakeOutcomes. All shared state is guarded by mutex_.
 */
#include "engine/FileWriter.h"

#include <algorithm>
#include <utility>

#include "engine/Storage.h"

namespace engine::storage {

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The thread writes what is waiting before it stops.
    if (thread_.joinable()) thread_.join();
}

void FileWriter::Write(std::filesystem::path file, Job job) {
    {
        std::lock_guard lock(mutex_);
        const auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                       [&file](const Waiting& w) { return w.file == file; });
        // The newer job keeps the older one's turn: A, B, then A again runs the new A before B. A
        // job already running has left waiting_, so it is never replaced.
        if (same != waiting_.end()) {
            same->job = std::move(job);
        } else {
            waiting_.push_back({std::move(file), std::move(job)});
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void FileWriter::ReplaceFile(std::filesystem::path file, std::string text) {
    // The lambda needs its own copy, as argument order is unspecified and `file` may be moved from
    // first.
    std::filesystem::path target = file;
    Write(std::move(file),
          [target = std::move(target), text = std::move(text)](std::string& error) {
              return storage::ReplaceFile(target, text, &error);
          });
}

void FileWriter::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

bool FileWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return !waiting_.empty() || writing_;
}

std::vector<FileWriter::Outcome> FileWriter::TakeOutcomes() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void FileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
        if (waiting_.empty()) return;  // stopping, nothing left to write
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        Outcome outcome{std::move(next.file), false, {}};
        outcome.written = next.job(outcome.error);
        next.job = nullptr;  // what it holds goes on this thread, outside the lock
        lock.lock();
        // Cleared under the same lock that adds the outcome, so TakeOutcomes after Finish includes
        // the last job.
        writing_ = false;
        outcomes_.push_back(std::move(outcome));
        if (waiting_.empty()) idle_.notify_all();
    }
}

}  // namespace engine::storage

/*
 * One mutex guards the waiting job, the two flags and the outcomes. Write fills a one-place slot
 * and signals `wake_`; Run empties the slot, calls the write operation and, once nothing waits,
 * signals `idle_` for Finish.
 */
#include "persistence/SaveFileWriter.h"

#include <utility>

// `thread_` is declared last, so the mutex and flags exist before Run uses them.
SaveFileWriter::SaveFileWriter(WriteOperation write)
    : write_(std::move(write)), thread_([this] { Run(); }) {}

SaveFileWriter::~SaveFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The thread writes what is waiting before it stops.
    thread_.join();
}

void SaveFileWriter::Write(std::filesystem::path file, playerDataStore record) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = Job{std::move(file), std::move(record)};
    }
    wake_.notify_one();
}

void SaveFileWriter::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

bool SaveFileWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return waiting_ || writing_;
}

std::vector<SaveFileWriter::Outcome> SaveFileWriter::TakeOutcomes() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        // Unlocked during the slow write, so Write, Busy and TakeOutcomes do not wait for the
        // disk; `writing_` keeps Finish waiting meanwhile.
        lock.unlock();
        Outcome outcome{job.file, false, {}};
        outcome.written = write_(job.file, job.record, outcome.error);
        lock.lock();
        writing_ = false;
        outcomes_.push_back(std::move(outcome));
        if (!waiting_) idle_.notify_all();
    }
}

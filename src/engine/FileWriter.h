#pragma once
// Writes files on a thread of its own, so that no frame waits for the disk:
// the main thread hands over a job per file (a function that writes it, with
// the data it needs), the writer thread runs it. A save, a settings file or a
// record of the player's achievements each takes a write, a sync and a rename,
// a few milliseconds on a fast disk and tens on a spinning one.
//
// Jobs run one at a time, in the order they were handed over. A job handed
// over while an earlier one for the same file is still waiting takes that
// one's place (only the newest contents are worth writing); one for a file
// being written waits for that write. Whether a write is whole or not at all
// is the job's promise (storage::ReplaceFile keeps it). Finish waits until
// nothing is left; going away, the writer writes what is waiting, then stops.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::storage {

class FileWriter {
  public:
    /// Writes one file; false, with the reason, when it could not. Runs on the
    /// writer thread: it may touch nothing that the main thread changes.
    using Job = std::function<bool(std::string& error)>;

    /// What became of one job handed over.
    struct Outcome {
        std::filesystem::path file;
        bool written = false;
        std::string error;
    };

    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Hands over the job that writes `file` and returns at once.
    void Write(std::filesystem::path file, Job job);
    /// Hands over `text` to replace `file` with (storage::ReplaceFile).
    void ReplaceFile(std::filesystem::path file, std::string text);
    /// Waits until every job handed over has written its file or failed.
    void Finish();
    /// Whether a job is waiting or running.
    bool Busy() const;
    /// The outcomes of the jobs done since the last call, oldest first; never
    /// waits. A job whose place was taken before it ran has no outcome.
    std::vector<Outcome> TakeOutcomes();

  private:
    struct Waiting {
        std::filesystem::path file;
        Job job;
    };

    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Waiting> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<Outcome> outcomes_;
    // Started with the first job: a store that never writes has no thread.
    std::thread thread_;
};

}  // namespace engine::storage

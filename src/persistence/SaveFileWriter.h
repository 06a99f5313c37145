#pragma once
// Writes saves on a thread of its own, so that saving never stalls a frame:
// the main thread hands over a copy of the record, the writer thread does the
// slow part (encoding it, keeping the previous save as the backup, writing,
// syncing, renaming) with the write operation it was made with. A 2,000-row
// mine encodes to about 7 MB, too long a job for the frame of a sale.
//
// One save is written at a time. A save handed over while another is being
// written waits for it; a newer one handed over meanwhile takes the waiting
// one's place, since only the newest game is worth writing. Each write is
// whole or not at all (the write operation's promise), so the file holds the
// old game or the new one, never a mix. Finish waits until nothing is left to
// write; going away, the writer finishes first.

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "persistence/playerDataStore.h"

class SaveFileWriter {
  public:
    /// Writes `record` as `file`; false, with the reason, when it could not.
    using WriteOperation = std::function<bool(const std::filesystem::path& file,
                                              const playerDataStore& record, std::string& error)>;

    /// What became of one save handed over.
    struct Outcome {
        std::filesystem::path file;
        bool written = false;
        std::string error;
    };

    explicit SaveFileWriter(WriteOperation write);
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    /// Hands a save over and returns at once; the record is the writer's now.
    void Write(std::filesystem::path file, playerDataStore record);
    /// Waits until every save handed over is written or has failed.
    void Finish();
    /// Whether a save is waiting or being written.
    bool Busy() const;
    /// The outcomes of the saves done since the last call, oldest first; never
    /// waits. A save replaced before it was written has no outcome.
    std::vector<Outcome> TakeOutcomes();

  private:
    struct Job {
        std::filesystem::path file;
        playerDataStore record;
    };

    void Run();

    WriteOperation write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<Outcome> outcomes_;
    std::thread thread_;
};

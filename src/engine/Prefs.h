#pragma once
// The preference store: small int and string values by key (settings, the
// money mirror, one-time hint flags) kept in one JSON file in the data
// directory. Sets only mark the store dirty; the frame loop writes it once per
// frame with Flush, so a frame that sets twenty flags writes the file once.
// The file is written by a writer thread of the store's own (FileWriter): no
// frame waits for the disk. Going away, the store waits for its last write.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/FileWriter.h"

namespace engine {

class Prefs {
  public:
    /// The file name of the store in the data directory.
    static constexpr const char* kFileName = "prefs.json";

    /// A store kept in `file`, read now. A missing file is a fresh install (no
    /// keys). A value that is neither an int nor a string is left out alone
    /// (its key reads as absent) with a warning. A file that cannot be read
    /// whole (empty, cut short, damaged, not an object, a directory) gives the
    /// values before the damage, is moved aside with storage::KeepAside and a
    /// warning is logged; it is never written over. An empty path gives a
    /// store that lives in memory only.
    explicit Prefs(std::filesystem::path file);
    /// Waits for the writes handed over; sets not flushed are not written.
    ~Prefs();

    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// Absent keys, and keys that hold the other type, read 0 / "".
    int GetInt(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    /// A key holds one value: setting an int over a string key replaces it.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    /// Adds 1 to an int key and returns the new value. A counter that
    /// reached the largest int (a hand-edited file) stays there.
    int Increment(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands the store to the writer thread, which replaces the file
    /// atomically (storage::ReplaceFile), if anything changed since the last
    /// write; returns at once. A write that failed is logged once (later
    /// failures stay quiet, a line says when it works again) and leaves the
    /// store dirty, so that the next Flush writes it again. False while the
    /// last write that finished failed, or when the store cannot be written.
    bool Flush();
    /// Writes the file now, changed or not, and waits until it is written;
    /// false when it could not be.
    bool Save();
    /// Waits until the writes handed over are done, and takes their outcomes
    /// as Flush does.
    void FinishWriting();

    /// The player's "reset settings": every key goes and the file is deleted
    /// (also an unreadable one that could not be moved aside), after any
    /// write still on its way, so that none brings the old values back.
    /// Returns false (and logs why) if the file could not be deleted.
    bool Reset();

    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    /// Hands the values to the writer; false when the store cannot be written.
    bool HandOver();
    /// Logs the writes done since the last call; a failed one makes the store dirty.
    void TakeWrites();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // False when an unreadable file could not be moved aside: writing would
    // destroy what the player might still recover from it.
    bool writable_ = true;
    // The last write failed and was logged; later failures stay quiet.
    bool failing_ = false;
    // Last, so that it goes first: its thread writes `file_`.
    storage::FileWriter writer_;
};

/// The store of this run, used by the game everywhere. The application
/// installs one in the data directory at start-up; tests install their own
/// with ScopedCurrent (StandInServices installs every service for a program
/// that is not the game). Asking with none installed is a programmer error:
/// it is logged and the program stops, so a missing install is never a
/// silently forgotten setting.
Prefs& prefs();

/// Makes `store` (not owned; nullptr for none) the current store and returns
/// the one it replaces.
Prefs* SetCurrent(Prefs* store);

}  // namespace engine

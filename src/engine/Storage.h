#pragma once
// Files of the game in its private data directory: where that directory is,
// the lock that keeps a second game out of it, reading a whole file, and
// replacing a file so that a crash mid-write never leaves a half-written one
// behind, nor a moment when the file is gone.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::storage {

/// The per-user data directory of the game when no --data-dir is given:
/// $XDG_DATA_HOME/moltrax, else $HOME/.local/share/moltrax.
std::filesystem::path DefaultDataDirectory();

/// The directory every file of the game goes to. Set once at start-up
/// (command line or default) and created if missing; tests set their own.
void SetDataDirectory(const std::filesystem::path& dir);
const std::filesystem::path& DataDirectory();

/// The largest file ReadFile takes: far above any save or setting, and a
/// bound on what a pipe or a device that never ends can make it allocate.
inline constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;

/// Reads a whole file, a regular one or a pipe; nullopt (and the reason in
/// `error`, naming the file, if given) when it cannot be opened or read, is a
/// directory or holds more than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file,
                                                  std::string* error = nullptr,
                                                  std::size_t maxBytes = kMaxReadBytes);

/// Writes `bytes` to a temporary file of its own beside `file` (a name no
/// other writer, in this run or another, uses), flushes it to the disk,
/// renames it over `file` and syncs the directory, so that the new name
/// survives a power cut. Returns false (with the reason) and leaves `file`
/// untouched if any step before the rename fails.
bool ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                 std::string* error = nullptr);
bool ReplaceFile(const std::filesystem::path& file, const std::string& text,
                 std::string* error = nullptr);

/// A fresh name for a temporary file beside `file`: "<file>.tmp-<pid>-<n>".
std::filesystem::path TemporaryName(const std::filesystem::path& file);
/// Whether `name` (a file name, no directory) is one TemporaryName makes.
bool IsTemporaryName(const std::string& name);

/// Flushes a directory's entries (new names, renames) to the disk; false
/// (with the reason) if that fails.
bool SyncDirectory(const std::filesystem::path& dir, std::string* error = nullptr);

/// Moves an unreadable file out of the way as "<name>.<tag>-<n>" (the first
/// free n) so that it is kept for the player, never overwritten. Returns the
/// new path, or an empty path if it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& tag = "bad");

/// Puts the bytes of a good backup in place of `file` (missing or damaged),
/// one file operation a Step, so that a kill between any two steps leaves
/// the backup untouched and `file` either as it was or the restored copy:
///   1. a damaged `file` gets a second name "<file>.bad-<n>" (a hard link,
///      so that it is never without a name; skipped when it has one already);
///   2. the backup's bytes go to a temporary file, flushed to the disk;
///   3. the temporary file is renamed over `file`;
///   4. the directory is synced.
class BackupRestore {
  public:
    /// A restore that is dropped before it is done stops where it is, as a
    /// killed one would; what it left is what the next load starts from.
    BackupRestore(std::filesystem::path file, std::vector<std::uint8_t> backupBytes);
    BackupRestore(const BackupRestore&) = delete;
    BackupRestore& operator=(const BackupRestore&) = delete;

    /// Runs the next step; false (with the reason) when it failed, and the
    /// restore then stops where it is.
    bool Step(std::string* error = nullptr);
    /// Every step, or until one fails.
    bool Run(std::string* error = nullptr);
    bool done() const { return next_ == kSteps; }
    /// Where the damaged file is kept (empty when there was none).
    const std::filesystem::path& keptAside() const { return keptAside_; }

    static constexpr int kSteps = 4;

  private:
    std::filesystem::path file_;
    std::vector<std::uint8_t> bytes_;
    std::filesystem::path temp_;
    std::filesystem::path keptAside_;
    int next_ = 0;
};

/// The data directory taken by one running game. A second game on the same
/// directory would write the same files between this one's reads and
/// writes; it is refused instead. The lock goes with the process, also when
/// it is killed.
class DirectoryLock {
  public:
    /// The file whose lock marks the directory as taken.
    static constexpr const char* kFileName = "moltrax.lock";

    /// Takes `dir`; nullopt with the reason when another process holds it.
    /// Temporary files that a killed run left in `dir` are removed once it is
    /// ours. Where no lock file can be made (a directory that cannot be
    /// written) the lock is empty, with a warning: nothing can be written
    /// there to protect, and the game goes on to tell the player.
    static std::optional<DirectoryLock> Take(const std::filesystem::path& dir, std::string* error);

    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&&) = delete;
    ~DirectoryLock();

  private:
    explicit DirectoryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

/// Whether new files can be made in `dir`: a temporary file is created,
/// written and removed. False with the reason when not.
bool CanWrite(const std::filesystem::path& dir, std::string* error = nullptr);

}  // namespace engine::storage

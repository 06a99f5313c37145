/*
 * Does its file work mostly through POSIX calls, which offer exclusive creation, flushing, hard
 * links and locks. New contents are written in full under a temporary name and only then renamed
 * into place, by ReplaceFile in one go and by BackupRestore step by step. TemporaryName and
 * IsTemporaryName have to agree, because DirectoryLock::Take deletes leftovers by that pattern.
 * Failures come back as a false or empty result with an optional reason, and a few that need not
 * stop the caller are only logged.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace engine::storage {
namespace {

// Built on first use, so it does not depend on static initialization order. An empty path means
// not set yet, which DataDirectory tests.
std::filesystem::path& dataDir() {
    static std::filesystem::path dir;
    return dir;
}

// The default argument reads errno at the call, so this must come before any clean-up such as
// unlink that could change it.
std::string Errno(const char* what, const std::filesystem::path& p, int code = errno) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(code);
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership: the destructor then sees -1 and closes nothing.
    int release() { return std::exchange(fd, -1); }
};

// Writes and flushes the whole of `bytes` to a new file at `temp`; on failure
// nothing is left at `temp`.
bool WriteNewFile(const std::filesystem::path& temp, std::span<const std::uint8_t> bytes,
                  std::string* error) {
    // O_EXCL makes the open fail if the name exists, so another writer's file is never truncated
    // or shared.
    Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
    if (out.fd < 0) {
        if (error) *error = Errno("cannot create", temp);
        return false;
    }
    std::size_t done = 0;
    // write may take less than it was offered: if 4096 of 10000 bytes go out, the next round
    // offers the remaining 5904 from offset 4096. An empty span skips the loop and still leaves an
    // empty file.
    while (done < bytes.size()) {
        const ssize_t n = ::write(out.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Errno("cannot write", temp);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The contents must be on the disk before a caller renames the file, or a power cut could
    // leave the final name on incomplete data. release() keeps the descriptor from being closed
    // twice.
    if (::fsync(out.fd) != 0 || ::close(out.release()) != 0) {
        if (error) *error = Errno("cannot flush", temp);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    // A bare file name has no parent path, and an empty path cannot be opened for syncing.
    return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "moltrax";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "moltrax";
    }
    return std::filesystem::current_path() / "moltrax-data";
}

void SetDataDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log::Error("cannot create the data directory " + dir.string() + ": " + ec.message());
    // Stored even if creation failed, so the files do not quietly go to the default directory
    // instead.
    dataDir() = dir;
}

const std::filesystem::path& DataDirectory() {
    if (dataDir().empty()) SetDataDirectory(DefaultDataDirectory());
    return dataDir();
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file,
                                                  std::string* error, std::size_t maxBytes) {
    Fd in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) {
        if (error) *error = Errno("cannot open", file);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) {
        if (error) *error = Errno("cannot read", file);
        return std::nullopt;
    }
    // A directory opens like a file; reading it would fail, or worse, be
    // taken for a file of its reported size.
    if (S_ISDIR(st.st_mode)) {
        if (error) *error = Errno("cannot read", file, EISDIR);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        // Refuses an oversized file before memory is reserved for it.
        if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
            if (error)
                *error = "cannot read " + file.string() + ": larger than " +
                         std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    }
    // Read to the end whatever the size said: a pipe has none, and a file
    // that changes meanwhile is read as far as it goes.
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Errno("cannot read", file);
            return std::nullopt;
        }
        // Checked again while reading, since a pipe states no size and a file can grow. With a
        // limit of 100 and 60 bytes held, 40 more are accepted and 41 are refused.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            if (error)
                *error = "cannot read " + file.string() + ": larger than " +
                         std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

std::filesystem::path TemporaryName(const std::filesystem::path& file) {
    // The process id separates running processes and the atomic counter separates calls within
    // one. The name stays in the file's own directory because rename cannot cross file systems.
    static std::atomic<unsigned> counter{0};
    return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool IsTemporaryName(const std::string& name) {
    // The last marker counts, since the file's own name may contain one. For "a.tmp-12-3" the rest
    // is "12-3", and both sides of the dash are digits, so it matches; "a.tmp-12-" and
    // "a.tmp-1-2-3" do not. The test is strict because matching files get deleted.
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string::npos) return false;
    const std::string rest = name.substr(at + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return false;
    const auto digits = [](const std::string& s) {
        return s.find_first_not_of("0123456789") == std::string::npos;
    };
    return digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

bool SyncDirectory(const std::filesystem::path& dir, std::string* error) {
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd < 0 || ::fsync(d.fd) != 0) {
        if (error) *error = Errno("cannot sync the directory", dir);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                 std::string* error) {
    const std::filesystem::path temp = TemporaryName(file);
    if (!WriteNewFile(temp, bytes, error)) return false;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        if (error) *error = Errno("cannot rename over", file);
        ::unlink(temp.c_str());
        return false;
    }
    // The file is replaced; only a power cut in the next moments could undo it.
    std::string why;
    if (!SyncDirectory(DirectoryOf(file), &why)) log::Warning(why);
    return true;
}

bool ReplaceFile(const std::filesystem::path& file, const std::string& text, std::string* error) {
    return ReplaceFile(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& tag) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file.string() + "." + tag + "-" + std::to_string(n);
        std::error_code ec;
        // Needed because rename would replace an existing file. symlink_status does not follow
        // links, so a dangling link also counts as a taken name.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            log::Error("cannot keep " + file.string() + " aside: " + ec.message());
            return {};
        }
        return aside;
    }
    log::Error("cannot keep " + file.string() + " aside: every name is taken");
    return {};
}

// [SECTION] Restoring a backup

BackupRestore::BackupRestore(std::filesystem::path file, std::vector<std::uint8_t> backupBytes)
    : file_(std::move(file)), bytes_(std::move(backupBytes)) {}

// Each case that succeeds breaks out to ++next_; a failure returns first, so next_ stays put and
// done() remains false.
bool BackupRestore::Step(std::string* error) {
    switch (next_) {
        case 0: {
            std::error_code ec;
            const auto status = std::filesystem::symlink_status(file_, ec);
            if (!std::filesystem::exists(status)) break;  // nothing to keep
            if (std::filesystem::is_directory(status)) {
                // A directory is no save and cannot have a second name: it moves.
                keptAside_ = KeepAside(file_);
                if (keptAside_.empty()) {
                    if (error) *error = "cannot move the directory " + file_.string() + " aside";
                    return false;
                }
                break;
            }
            // Takes the first free number: if ".bad-1" holds an older damaged file, the link
            // becomes ".bad-2". link never overwrites, so a name that appears after the check
            // gives EEXIST and the next number is tried.
            for (int n = 1; n < 1000 && keptAside_.empty(); ++n) {
                std::filesystem::path aside = file_.string() + ".bad-" + std::to_string(n);
                if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) {
                    // A restore killed after this step kept it already.
                    if (std::filesystem::equivalent(aside, file_, ec)) keptAside_ = aside;
                    continue;
                }
                // A second name: the damaged file is kept without a moment unnamed.
                if (::link(file_.c_str(), aside.c_str()) == 0) {
                    keptAside_ = aside;
                } else if (errno != EEXIST) {
                    if (error) *error = Errno("cannot keep the damaged file as", aside);
                    return false;
                }
            }
            if (keptAside_.empty()) {
                if (error) *error = "cannot keep " + file_.string() + " aside: every name is taken";
                return false;
            }
            break;
        }
        case 1:
            temp_ = TemporaryName(file_);
            if (!WriteNewFile(temp_, bytes_, error)) return false;
            break;
        case 2:
            // This replaces only the name file_; the damaged contents live on under the hard link
            // made in case 0.
            if (::rename(temp_.c_str(), file_.c_str()) != 0) {
                if (error) *error = Errno("cannot rename over", file_);
                ::unlink(temp_.c_str());
                return false;
            }
            break;
        case 3:
            // Here a failed sync fails the step, whereas ReplaceFile only logs a warning for it.
            if (!SyncDirectory(DirectoryOf(file_), error)) return false;
            break;
        default:
            return true;
    }
    ++next_;
    return true;
}

bool BackupRestore::Run(std::string* error) {
    // Starts from next_, so it can also finish a restore begun with single Steps.
    while (!done()) {
        if (!Step(error)) return false;
    }
    return true;
}

// [SECTION] The data directory's lock

std::optional<DirectoryLock> DirectoryLock::Take(const std::filesystem::path& dir,
                                                 std::string* error) {
    const std::filesystem::path file = dir / kFileName;
    Fd lock{::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)};
    // flock does not need write access, so an existing lock file that is read-only to this user
    // still serves.
    if (lock.fd < 0) lock.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock.fd < 0) {
        // A directory where no lock file can be made is one where no game
        // can write either: the game runs to say so, unlocked.
        log::Warning(Errno("cannot make the lock file", file) +
                     "; the data directory is not locked");
        return DirectoryLock(-1);
    }
    // LOCK_NB returns at once instead of waiting for the other game to end. What counts is the
    // lock and not the file, so a lock file left on the disk does not block the next start.
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
        if (error) {
            *error = errno == EWOULDBLOCK
                         ? "another game is running on the data directory " + dir.string()
                         : Errno("cannot lock", file);
        }
        return std::nullopt;
    }
    // Nobody else writes here now: a temporary file is what a killed run left.
    std::error_code ec;
    // This must follow the lock, or it could delete a temporary file that a running game is about
    // to rename. Only the top level of dir is searched, and files that cannot be removed are
    // passed over.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!IsTemporaryName(entry.path().filename().string())) continue;
        std::error_code removeError;
        if (entry.is_regular_file(removeError)) std::filesystem::remove(entry.path(), removeError);
    }
    // Without release() the Fd would close the descriptor on return and drop the lock with it.
    return DirectoryLock(lock.release());
}

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool CanWrite(const std::filesystem::path& dir, std::string* error) {
    // The probe has a temporary name, so if the process dies before the unlink, a later Take on
    // dir removes it.
    const std::filesystem::path probe = TemporaryName(dir / ".write-check");
    if (!WriteNewFile(probe, {}, error)) return false;
    ::unlink(probe.c_str());
    return true;
}

}  // namespace engine::storage

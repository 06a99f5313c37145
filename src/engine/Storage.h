#pragma once
// Files of the game in its private data directory: where that directory is,
// reading a whole file, and replacing a file so that a crash mid-write never
// leaves a half-written one behind.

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

/// Reads a whole file; nullopt (and the reason in `error`, if given) when it
/// cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file,
                                                  std::string* error = nullptr);

/// Writes `bytes` to a temporary file beside `file`, flushes it to the disk and
/// renames it over `file`. Returns false (with the reason) and leaves `file`
/// untouched if any step fails.
bool ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                 std::string* error = nullptr);
bool ReplaceFile(const std::filesystem::path& file, const std::string& text,
                 std::string* error = nullptr);

/// Moves an unreadable file out of the way as "<name>.bad-<n>" (the first
/// free n) so that it is kept for the player, never overwritten. Returns the
/// new path, or an empty path if it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& file);

}  // namespace engine::storage

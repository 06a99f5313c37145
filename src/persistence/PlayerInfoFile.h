#pragma once
// The saved game file "PlayerInfo.dat": one playerDataStore in Microsoft's
// binary object-serialization format, byte for byte as the phone version's
// standard .NET formatter writes it, so saves move between the two.
//
// Reading never throws: a file that is missing, short, damaged or not a save
// gives nullopt and a message naming the problem and its byte offset.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/playerDataStore.h"

/// The file name of the save in the data directory.
inline constexpr const char* kPlayerInfoFileName = "PlayerInfo.dat";

/// The library name the file gives the record's class (the game's code module).
inline constexpr const char* kPlayerInfoLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// DataDirectory()/"PlayerInfo.dat".
std::filesystem::path PlayerInfoPath();
/// Where WritePlayerInfo keeps the save it replaces: "<file>.bak".
std::filesystem::path PlayerInfoBackupPath(const std::filesystem::path& file);

/// The whole file for `record`, written in one pass into one buffer.
std::vector<std::uint8_t> EncodePlayerInfo(const playerDataStore& record);

/// The record a file's bytes hold. Member names, types and the shape of the
/// dictionaries and the list are checked; library and collection class names
/// are taken as the file gives them. Refused besides: a member missing, renamed
/// or of the wrong type, a repeated dictionary key, an inventory that is not 7
/// entries or a teleport target that is not 3, and anything after the end.
std::optional<playerDataStore> DecodePlayerInfo(std::span<const std::uint8_t> bytes,
                                                std::string& error);

/// Reads and decodes `file`; the error names the file.
std::optional<playerDataStore> ReadPlayerInfo(const std::filesystem::path& file,
                                              std::string& error);

/// Starts reading and decoding `file` on a worker thread while the menu shows,
/// so that the first ReadPlayerInfo of it (Load game) takes the record made
/// there, and the first WritePlayerInfo over it (New game) knows it reads back,
/// neither decoding it again. Used only while the file still holds exactly the
/// bytes read; anything else is read as usual. A missing file starts nothing.
void ReadPlayerInfoAhead(const std::filesystem::path& file);

/// Writes `record` to `file` atomically (temporary file, flush, rename). A
/// readable save already at `file` is first kept as PlayerInfoBackupPath(file);
/// an unreadable one never becomes the backup: it is moved aside as
/// "<file>.bad-<n>" (storage::KeepAside) with a warning in the log. A backup
/// with no readable save beside it is the only copy of a game: it is kept as
/// "<file>.bak.old-<n>" before the next save could push it out. False, with
/// the reason, if the new save could not be written; the old file is then
/// untouched.
bool WritePlayerInfo(const std::filesystem::path& file, const playerDataStore& record,
                     std::string& error);
/// The same for a record already encoded. Safe on a thread of its own while
/// the main thread reads saves.
bool WritePlayerInfo(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                     std::string& error);

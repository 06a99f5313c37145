#pragma once
// The save record as JSON, for the player's save tool: one object whose keys
// are the 19 member names in file order. Dictionaries are arrays of
// [key, value] pairs in stored order, MineStoreValue an array or null,
// missionList its entries. Floats print in the fewest digits that read back to
// the same bits; NaN and the infinities, which JSON lacks, as the strings
// "NaN", "Infinity" and "-Infinity". A decimal read for a float becomes the
// single nearest to it; one that rounds to infinity is refused.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "persistence/playerDataStore.h"

/// The record as JSON text: one member per line, ending in a newline.
std::string PlayerInfoToJson(const playerDataStore& record);

/// A record from JSON text of that form. Every member must be present, with
/// the right kind of value, and no other key; the dictionaries and the list are
/// rebuilt as adding their entries one by one would make them. On failure the
/// error names the member and what was wrong.
std::optional<playerDataStore> PlayerInfoFromJson(std::string_view text, std::string& error);

/// The save tool's two commands. Each returns false with a clear error (the
/// file, the member or the byte offset) and leaves the save untouched on failure.
bool DumpPlayerInfo(const std::filesystem::path& save, std::ostream& out, std::string& error);
bool WritePlayerInfoFromJson(const std::filesystem::path& json, const std::filesystem::path& save,
                             std::string& error);

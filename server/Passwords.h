#pragma once
// Password hashes and random secrets, through libsodium.

#include <optional>
#include <string>

namespace accounts {

/// How hard a password hash is to compute: Interactive (about 0.1 s and 64 MiB,
/// for a real server) or Minimum (for tests and benchmarks on one machine).
enum class HashCost { Interactive, Minimum };

/// Initialises libsodium once; false when it cannot start.
bool InitCrypto();

/// An argon2id hash in libsodium's self-describing string form; nullopt when
/// the machine is out of memory for it.
std::optional<std::string> HashPassword(const std::string& password, HashCost cost);
bool VerifyPassword(const std::string& hash, const std::string& password);

/// 32 random bytes as 64 hex digits.
std::string RandomToken();
/// SHA-256 as 64 hex digits: how tokens are kept in the database.
std::string TokenHash(const std::string& token);

}  // namespace accounts

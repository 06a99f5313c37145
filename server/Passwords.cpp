/*
 * Wraps libsodium for password hashing and for secret tokens, handing results back as text.
 * InitCrypto must succeed before the other functions are used.
 */
#include "Passwords.h"

#include <sodium.h>

namespace accounts {
namespace {

std::string Hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a terminating zero: 32 bytes need 65 characters, and pop_back
    // leaves 64.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

// sodium_init returns 0 the first time and 1 when already initialised, so only a negative result
// is a failure.
bool InitCrypto() { return sodium_init() >= 0; }

std::optional<std::string> HashPassword(const std::string& password, HashCost cost) {
    char out[crypto_pwhash_STRBYTES];
    bool interactive = cost == HashCost::Interactive;
    if (crypto_pwhash_str_alg(
            out, password.data(), password.size(),
            interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
            interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN,
            crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out);
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
    // The stored string must fit libsodium's fixed buffer with its terminator; a longer one counts
    // as a mismatch.
    return hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string TokenHash(const std::string& token) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return Hex(digest, sizeof digest);
}

}  // namespace accounts

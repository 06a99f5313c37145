#pragma once
// Where the account server keeps its accounts, sessions and password-reset
// tokens: SQLite (one file, the default) or PostgreSQL (for more than one
// server process). Every query is a prepared statement with bound values; no
// text from a request ever becomes part of SQL. All members may be called from
// several request threads at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace accounts {

struct Account {
    std::int64_t id = 0;
    std::string username;
    std::string passwordHash;  // argon2id, in libsodium's string form
    std::int64_t coins = 0;
};

struct NewAccount {
    std::string firstName, lastName, username, email, passwordHash;
};

enum class CreateResult { Created, UsernameTaken, EmailTaken };

enum class CoinResult { Changed, NoAccount, NotEnoughCoins, TooManyCoins };

/// The largest coin balance an account may hold: the game counts coins in a
/// 32-bit int.
inline constexpr std::int64_t kMaxCoins = 2147483647;

/// A database that cannot be opened, migrated or queried.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The form under which user names and e-mail addresses are unique and looked
/// up: ASCII letters folded to lower case.
std::string LookupKey(std::string text);

class AccountStore {
  public:
    virtual ~AccountStore() = default;

    /// Creates an account with 0 coins; `id` receives its number. User names and
    /// e-mail addresses are unique without regard to letter case.
    virtual CreateResult Create(const NewAccount& account, std::int64_t& id) = 0;
    virtual std::optional<Account> FindByUsername(const std::string& username) = 0;
    virtual std::optional<Account> FindByEmail(const std::string& email) = 0;
    virtual void SetPasswordHash(std::int64_t id, const std::string& hash) = 0;

    /// Adds `delta` (negative to take) to the balance in one statement, so that
    /// concurrent changes add up exactly; refused when the balance would go
    /// below 0 or above kMaxCoins. `balance` receives the new figure.
    virtual CoinResult ChangeCoins(std::int64_t id, std::int64_t delta, std::int64_t& balance) = 0;

    /// Sessions and reset tokens are stored by the SHA-256 of their secret.
    virtual void AddSession(const std::string& tokenHash, std::int64_t accountId,
                            std::int64_t expiresAt) = 0;
    /// The account of a session that has not expired at `now`.
    virtual std::optional<std::int64_t> SessionAccount(const std::string& tokenHash,
                                                       std::int64_t now) = 0;
    virtual void AddResetToken(const std::string& tokenHash, std::int64_t accountId,
                               std::int64_t expiresAt) = 0;
    /// Removes the token and returns its account when it had not expired.
    virtual std::optional<std::int64_t> TakeResetToken(const std::string& tokenHash,
                                                       std::int64_t now) = 0;

    /// A cheap query that proves the database answers.
    virtual bool Healthy() = 0;
};

/// "sqlite:FILE" or "postgresql://..." (also "postgres://..."). Creates the
/// SQLite file on first use and brings either schema to the newest version.
/// Throws StoreError with the reason.
std::unique_ptr<AccountStore> OpenStore(const std::string& url);

}  // namespace accounts

/*
 * Stores accounts, sessions and reset tokens through one SQLite connection. The constructor opens
 * the file and brings its schema up to date before any request is served. Each public operation
 * then locks mutex_, prepares a Statement, binds its values and steps it. Because the lock is
 * declared before the statements, they are finalized before another thread may use the connection.
 * Database errors surface as StoreError, except a constraint that a caller of Step asks to see,
 * and in Healthy, which turns them into false.
 */
#include "SqliteStore.h"

#include <sqlite3.h>

#include <array>

namespace accounts {
namespace {

// Each entry brings the schema from version i to i + 1; a new version is a new
// entry at the end, never an edit of an old one.
constexpr std::array kMigrations = {
    R"(CREATE TABLE accounts (
         id INTEGER PRIMARY KEY AUTOINCREMENT,
         username TEXT NOT NULL,
         username_key TEXT NOT NULL UNIQUE,
         email TEXT NOT NULL,
         email_key TEXT NOT NULL UNIQUE,
         first_name TEXT NOT NULL,
         last_name TEXT NOT NULL,
         password_hash TEXT NOT NULL,
         coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0 AND coins <= 2147483647),
         created_at INTEGER NOT NULL DEFAULT (unixepoch()));
       CREATE TABLE sessions (
         token_hash TEXT PRIMARY KEY,
         account_id INTEGER NOT NULL REFERENCES accounts(id),
         expires_at INTEGER NOT NULL);
       CREATE INDEX sessions_expiry ON sessions (expires_at);
       CREATE TABLE reset_tokens (
         token_hash TEXT PRIMARY KEY,
         account_id INTEGER NOT NULL REFERENCES accounts(id),
         expires_at INTEGER NOT NULL);)",
};

}  // namespace

// A prepared statement, finalized when it goes out of scope.
class SqliteStore::Statement {
  public:
    // When this throws, the destructor does not run; nothing leaks, because SQLite leaves stmt_
    // null after a failed prepare.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail("prepare");
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary
    // such as the result of LookupKey may be passed.
    Statement& Bind(int index, const std::string& text) {
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            Fail("bind");
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail("bind");
        return *this;
    }
    /// True while a row is available; SQLITE_CONSTRAINT lands in `constraint`
    /// when given, and is an error otherwise.
    bool Step(bool* constraint = nullptr) {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // The low byte of an extended result code is its primary code: a unique violation, 2067,
        // gives 2067 & 0xff = 19, which is SQLITE_CONSTRAINT.
        if (constraint && (rc & 0xff) == SQLITE_CONSTRAINT) {
            *constraint = true;
            return false;
        }
        Fail("step");
    }
    // Result columns count from 0, unlike the parameters of Bind.
    std::int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) {
        // A NULL column gives a null pointer and is read as "". The length is asked for after the
        // text, since fetching the text may convert the value.
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }

  private:
    // The message belongs to the connection and describes its latest failed call, so this must run
    // before any other call on db_.
    [[noreturn]] void Fail(const char* what) {
        throw StoreError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

SqliteStore::SqliteStore(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and must be closed.
        // The message is copied first, as closing frees it.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError("cannot open the account database " + file + ": " + why);
    }
    // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // foreign_keys is a setting of the connection, not of the file, so it has to be set at every
    // open. The destructor does not run for a constructor that throws, which is why the catch
    // closes the handle.
    try {
        // In WAL mode NORMAL keeps the file whole through a crash; a power cut
        // may lose the last moments' commits, never corrupt the accounts.
        Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
        Migrate();
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Exec(const char* sql) {
    char* error = nullptr;
    // Runs every statement in `sql` in turn and stops at the first error. The error text is
    // allocated by SQLite, so it is copied and then freed before the throw.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError("sqlite: " + why);
    }
}

// A new file has user_version 0, so entry 0 runs and sets it to 1; at the next start the loop has
// nothing to do.
void SqliteStore::Migrate() {
    Statement version(db_, "PRAGMA user_version");
    version.Step();
    std::int64_t current = version.Int(0);
    if (current > static_cast<std::int64_t>(kMigrations.size()))
        throw StoreError("the account database has schema version " + std::to_string(current) +
                         ", newer than this server knows");
    for (auto v = static_cast<std::size_t>(current); v < kMigrations.size(); ++v) {
        // Each migration commits together with its version number, so a failure leaves the file at
        // the last complete version. IMMEDIATE takes the write lock at the start.
        Exec("BEGIN IMMEDIATE");
        try {
            Exec(kMigrations[v]);
            // PRAGMA takes no bound values; the number is our own.
            Exec(("PRAGMA user_version = " + std::to_string(v + 1)).c_str());
            Exec("COMMIT");
        } catch (...) {
            // Called directly rather than through Exec, so that a failing rollback cannot throw
            // and hide the first error.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

CreateResult SqliteStore::Create(const NewAccount& a, std::int64_t& id) {
    std::lock_guard lock(mutex_);
    {
        // The selected value is 1 for a row whose user name matches and 0 for one that matches by
        // e-mail only. Sorting it downwards makes the user name win when two different accounts
        // hold the name and the address.
        Statement taken(db_,
                        "SELECT username_key = ?1 FROM accounts WHERE username_key = ?1 "
                        "OR email_key = ?2 ORDER BY 1 DESC LIMIT 1");
        taken.Bind(1, LookupKey(a.username)).Bind(2, LookupKey(a.email));
        if (taken.Step())
            return taken.Int(0) ? CreateResult::UsernameTaken : CreateResult::EmailTaken;
    }
    Statement insert(db_,
                     "INSERT INTO accounts (username, username_key, email, email_key, first_name, "
                     "last_name, password_hash) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(1, a.username)
        .Bind(2, LookupKey(a.username))
        .Bind(3, a.email)
        .Bind(4, LookupKey(a.email));
    insert.Bind(5, a.firstName).Bind(6, a.lastName).Bind(7, a.passwordHash);
    bool constraint = false;
    insert.Step(&constraint);
    if (constraint) return CreateResult::UsernameTaken;
    // The row id is kept per connection, so the mutex must still be held here, or another thread's
    // insert could replace it.
    id = sqlite3_last_insert_rowid(db_);
    return CreateResult::Created;
}

// `sql` must select id, username, password_hash and coins in that order. The key goes through
// LookupKey just as in Create, otherwise stored keys would not match.
std::optional<Account> SqliteStore::FindAccount(const char* sql, const std::string& key) {
    std::lock_guard lock(mutex_);
    Statement find(db_, sql);
    find.Bind(1, LookupKey(key));
    if (!find.Step()) return std::nullopt;
    return Account{find.Int(0), find.Text(1), find.Text(2), find.Int(3)};
}

std::optional<Account> SqliteStore::FindByUsername(const std::string& username) {
    return FindAccount(
        "SELECT id, username, password_hash, coins FROM accounts WHERE username_key = ?1",
        username);
}

std::optional<Account> SqliteStore::FindByEmail(const std::string& email) {
    return FindAccount(
        "SELECT id, username, password_hash, coins FROM accounts WHERE email_key = ?1", email);
}

void SqliteStore::SetPasswordHash(std::int64_t id, const std::string& hash) {
    std::lock_guard lock(mutex_);
    // An id without an account updates no row and raises no error.
    Statement update(db_, "UPDATE accounts SET password_hash = ?1 WHERE id = ?2");
    update.Bind(1, hash).Bind(2, id).Step();
}

CoinResult SqliteStore::ChangeCoins(std::int64_t id, std::int64_t delta, std::int64_t& balance) {
    std::lock_guard lock(mutex_);
    // The limits are tested inside the UPDATE, so no other process can change the balance between
    // test and write. With 50 coins and a delta of -80 the sum is -30: no row is updated, and the
    // result is NotEnoughCoins with balance 50.
    Statement update(db_,
                     "UPDATE accounts SET coins = coins + ?1 WHERE id = ?2 AND coins + ?1 >= 0 "
                     "AND coins + ?1 <= ?3 RETURNING coins");
    update.Bind(1, delta).Bind(2, id).Bind(3, kMaxCoins);
    if (update.Step()) {
        balance = update.Int(0);
        return CoinResult::Changed;
    }
    // No updated row means either a missing account or a broken limit; this query tells them
    // apart. `balance` is left alone when there is no account.
    Statement find(db_, "SELECT coins FROM accounts WHERE id = ?1");
    find.Bind(1, id);
    if (!find.Step()) return CoinResult::NoAccount;
    balance = find.Int(0);
    return delta < 0 ? CoinResult::NotEnoughCoins : CoinResult::TooManyCoins;
}

void SqliteStore::AddSession(const std::string& tokenHash, std::int64_t accountId,
                             std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    // Clears out expired sessions at each login. SessionAccount tests the expiry itself, so
    // correctness does not depend on this.
    Statement prune(db_, "DELETE FROM sessions WHERE expires_at <= unixepoch()");
    prune.Step();
    Statement insert(
        db_, "INSERT INTO sessions (token_hash, account_id, expires_at) VALUES (?1, ?2, ?3)");
    // No constraint flag is passed, so a repeated token hash or an unknown account throws
    // StoreError.
    insert.Bind(1, tokenHash).Bind(2, accountId).Bind(3, expiresAt).Step();
}

std::optional<std::int64_t> SqliteStore::SessionAccount(const std::string& tokenHash,
                                                        std::int64_t now) {
    std::lock_guard lock(mutex_);
    // A session expiring at 1000 is good at 999 and gone at 1000, the same boundary as the prune
    // in AddSession.
    Statement find(db_,
                   "SELECT account_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2");
    find.Bind(1, tokenHash).Bind(2, now);
    if (!find.Step()) return std::nullopt;
    return find.Int(0);
}

void SqliteStore::AddResetToken(const std::string& tokenHash, std::int64_t accountId,
                                std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    Statement insert(
        db_, "INSERT INTO reset_tokens (token_hash, account_id, expires_at) VALUES (?1, ?2, ?3)");
    insert.Bind(1, tokenHash).Bind(2, accountId).Bind(3, expiresAt).Step();
}

std::optional<std::int64_t> SqliteStore::TakeResetToken(const std::string& tokenHash,
                                                        std::int64_t now) {
    std::lock_guard lock(mutex_);
    // Deleting and reading in one statement lets a token be taken only once, even by two processes
    // at the same time. An expired token is deleted too, but gives nullopt.
    Statement take(db_,
                   "DELETE FROM reset_tokens WHERE token_hash = ?1 RETURNING account_id, "
                   "expires_at");
    take.Bind(1, tokenHash);
    if (!take.Step()) return std::nullopt;
    std::int64_t account = take.Int(0);
    bool live = take.Int(1) > now;
    // Runs the statement to its end, so that an error in finishing the delete throws before the
    // account is handed out.
    while (take.Step()) {
    }
    return live ? std::optional(account) : std::nullopt;
}

bool SqliteStore::Healthy() {
    std::lock_guard lock(mutex_);
    try {
        // Touches no table, so it shows only that the connection can still run a statement.
        Statement probe(db_, "SELECT 1");
        return probe.Step();
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace accounts

/*
 * Keeps accounts, sessions and reset tokens in PostgreSQL behind a fixed pool of connections. The
 * constructor migrates the schema on the first connection, then prepares the same named statements
 * on each one, since prepared statements belong to a connection. A query method leases a
 * connection, runs its statements in one transaction and gives the connection back when the lease
 * goes out of scope. Database errors leave the query methods as StoreError, while Healthy turns
 * them into false.
 */
#include "PostgresStore.h"

#include <array>
#include <pqxx/pqxx>

namespace accounts {
namespace {

// Each entry brings the schema from version i to i + 1; a new version is a new
// entry at the end, never an edit of an old one.
constexpr std::array kMigrations = {
    R"(CREATE TABLE accounts (
         id BIGSERIAL PRIMARY KEY,
         username TEXT NOT NULL,
         username_key TEXT NOT NULL UNIQUE,
         email TEXT NOT NULL,
         email_key TEXT NOT NULL UNIQUE,
         first_name TEXT NOT NULL,
         last_name TEXT NOT NULL,
         password_hash TEXT NOT NULL,
         coins BIGINT NOT NULL DEFAULT 0 CHECK (coins >= 0 AND coins <= 2147483647),
         created_at TIMESTAMPTZ NOT NULL DEFAULT now());
       CREATE TABLE sessions (
         token_hash TEXT PRIMARY KEY,
         account_id BIGINT NOT NULL REFERENCES accounts(id),
         expires_at BIGINT NOT NULL);
       CREATE INDEX sessions_expiry ON sessions (expires_at);
       CREATE TABLE reset_tokens (
         token_hash TEXT PRIMARY KEY,
         account_id BIGINT NOT NULL REFERENCES accounts(id),
         expires_at BIGINT NOT NULL);)",
};

// Serialises the migrations of several servers starting at once.
constexpr std::int64_t kMigrationLock = 0x4d6f6c7472617831;

// Runs the lock, the version check and the pending entries in one transaction, so a failure part
// way rolls back to the old version. The advisory lock comes first because even creating
// schema_version could collide with another server; PostgreSQL drops it when the transaction ends.
void Migrate(pqxx::connection& c) {
    pqxx::work w(c);
    w.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    w.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    pqxx::result r = w.exec("SELECT version FROM schema_version");
    std::int64_t current = r.empty() ? 0 : r[0][0].as<std::int64_t>();
    if (r.empty()) w.exec("INSERT INTO schema_version VALUES (0)");
    if (current > static_cast<std::int64_t>(kMigrations.size()))
        throw StoreError("the account database has schema version " + std::to_string(current) +
                         ", newer than this server knows");
    // Version v means that the first v entries have been applied, so the loop starts at index v. A
    // new database starts at 0, runs entry 0 and records 1; a database already at 1 skips the
    // loop.
    for (auto v = static_cast<std::size_t>(current); v < kMigrations.size(); ++v) {
        w.exec(kMigrations[v]);
        w.exec_params("UPDATE schema_version SET version = $1", static_cast<int>(v + 1));
    }
    w.commit();
}

void Prepare(pqxx::connection& c) {
    // True sorts before false in descending order, so when the name belongs to one account and the
    // e-mail to another, the row for the name comes first and Create reports UsernameTaken.
    c.prepare("taken",
              "SELECT username_key = $1 FROM accounts WHERE username_key = $1 OR email_key = $2 "
              "ORDER BY 1 DESC LIMIT 1");
    c.prepare("insert",
              "INSERT INTO accounts (username, username_key, email, email_key, first_name, "
              "last_name, password_hash) VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id");
    c.prepare("by_username",
              "SELECT id, username, password_hash, coins FROM accounts WHERE username_key = $1");
    c.prepare("by_email",
              "SELECT id, username, password_hash, coins FROM accounts WHERE email_key = $1");
    c.prepare("set_password", "UPDATE accounts SET password_hash = $1 WHERE id = $2");
    // The range test sits in the UPDATE itself, so no other change can slip in between check and
    // write. With 30 coins and a delta of -50, 30 - 50 is below 0, no row matches and nothing is
    // returned.
    c.prepare("change_coins",
              "UPDATE accounts SET coins = coins + $1 WHERE id = $2 AND coins + $1 >= 0 "
              "AND coins + $1 <= $3 RETURNING coins");
    c.prepare("coins", "SELECT coins FROM accounts WHERE id = $1");
    c.prepare("prune_sessions",
              "DELETE FROM sessions WHERE expires_at <= extract(epoch FROM now())");
    c.prepare("add_session",
              "INSERT INTO sessions (token_hash, account_id, expires_at) VALUES ($1, $2, $3)");
    c.prepare("session",
              "SELECT account_id FROM sessions WHERE token_hash = $1 AND expires_at > $2");
    c.prepare("add_reset",
              "INSERT INTO reset_tokens (token_hash, account_id, expires_at) VALUES ($1, $2, $3)");
    // The delete ignores expiry and returns it instead, which leaves the decision to
    // TakeResetToken.
    c.prepare("take_reset",
              "DELETE FROM reset_tokens WHERE token_hash = $1 RETURNING account_id, expires_at");
}

}  // namespace

struct PostgresStore::Connection {
    explicit Connection(const std::string& url) : c(url) {}
    pqxx::connection c;
};

// One connection taken from the pool for the length of a query, and given back
// after; a request waits while every connection is in use.
class PostgresStore::Lease {
  public:
    explicit Lease(PostgresStore& store) : store_(store) {
        std::unique_lock lock(store.mutex_);
        // The wait releases the mutex while it sleeps and tests the pool again on waking, so
        // back() is never called on an empty pool.
        store.freed_.wait(lock, [&] { return !store.idle_.empty(); });
        connection_ = std::move(store.idle_.back());
        store.idle_.pop_back();
    }
    ~Lease() {
        std::lock_guard lock(store_.mutex_);
        store_.idle_.push_back(std::move(connection_));
        // One returned connection can serve one waiter, so waking a single thread is enough.
        store_.freed_.notify_one();
    }
    pqxx::connection& operator*() { return connection_->c; }

  private:
    PostgresStore& store_;
    std::unique_ptr<Connection> connection_;
};

// connections must be at least 1: with none, no migration would run and a Lease would wait
// forever.
PostgresStore::PostgresStore(const std::string& url, int connections) {
    try {
        for (int i = 0; i < connections; ++i) {
            auto c = std::make_unique<Connection>(url);
            // Migration must precede Prepare, because PostgreSQL checks that the tables exist when
            // it prepares a statement.
            if (i == 0) Migrate(c->c);
            Prepare(c->c);
            idle_.push_back(std::move(c));
        }
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

// Defined here because destroying the pooled pointers needs the complete Connection type.
PostgresStore::~PostgresStore() = default;

CreateResult PostgresStore::Create(const NewAccount& a, std::int64_t& id) {
    // Declared outside the try block so that it outlives the transaction: w is committed or rolled
    // back before the connection returns to the pool. The other methods keep the same order.
    Lease c(*this);
    try {
        pqxx::work w(*c);
        pqxx::result taken = w.exec_prepared("taken", LookupKey(a.username), LookupKey(a.email));
        if (!taken.empty())
            return taken[0][0].as<bool>() ? CreateResult::UsernameTaken : CreateResult::EmailTaken;
        pqxx::result r =
            w.exec_prepared("insert", a.username, LookupKey(a.username), a.email,
                            LookupKey(a.email), a.firstName, a.lastName, a.passwordHash);
        w.commit();
        // Assigned only after the commit, so a failed insert leaves the caller's id untouched.
        id = r[0][0].as<std::int64_t>();
        return CreateResult::Created;
    } catch (const pqxx::unique_violation&) {
        return CreateResult::UsernameTaken;  // a second registration of the same name raced us
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

// Folds the key itself, so callers pass names as typed. The statement must select id, username,
// password_hash and coins in that order, as the columns are read by position.
std::optional<Account> PostgresStore::FindAccount(const char* statement, const std::string& key) {
    Lease c(*this);
    try {
        pqxx::work w(*c);
        pqxx::result r = w.exec_prepared(statement, LookupKey(key));
        w.commit();
        if (r.empty()) return std::nullopt;
        return Account{r[0][0].as<std::int64_t>(), r[0][1].as<std::string>(),
                       r[0][2].as<std::string>(), r[0][3].as<std::int64_t>()};
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

std::optional<Account> PostgresStore::FindByUsername(const std::string& username) {
    return FindAccount("by_username", username);
}

std::optional<Account> PostgresStore::FindByEmail(const std::string& email) {
    return FindAccount("by_email", email);
}

// An id without an account matches no row, and the method still returns normally.
void PostgresStore::SetPasswordHash(std::int64_t id, const std::string& hash) {
    Lease c(*this);
    try {
        pqxx::work w(*c);
        w.exec_prepared("set_password", hash, id);
        w.commit();
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

CoinResult PostgresStore::ChangeCoins(std::int64_t id, std::int64_t delta, std::int64_t& balance) {
    Lease c(*this);
    try {
        pqxx::work w(*c);
        pqxx::result r = w.exec_prepared("change_coins", delta, id, kMaxCoins);
        if (!r.empty()) {
            w.commit();
            balance = r[0][0].as<std::int64_t>();
            return CoinResult::Changed;
        }
        // No updated row means either a missing account or a refused range, and this second query
        // tells them apart.
        pqxx::result now = w.exec_prepared("coins", id);
        w.commit();
        if (now.empty()) return CoinResult::NoAccount;
        balance = now[0][0].as<std::int64_t>();
        // The account exists, so the sign of delta shows which bound stopped it. In the case of 30
        // coins and -50, balance receives 30 and the result is NotEnoughCoins.
        return delta < 0 ? CoinResult::NotEnoughCoins : CoinResult::TooManyCoins;
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

void PostgresStore::AddSession(const std::string& tokenHash, std::int64_t accountId,
                               std::int64_t expiresAt) {
    Lease c(*this);
    try {
        pqxx::work w(*c);
        // Expired sessions are cleared at each new one, which keeps the table from growing without
        // end. This uses the database clock, while SessionAccount compares with the caller's time.
        w.exec_prepared("prune_sessions");
        w.exec_prepared("add_session", tokenHash, accountId, expiresAt);
        w.commit();
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

std::optional<std::int64_t> PostgresStore::SessionAccount(const std::string& tokenHash,
                                                          std::int64_t now) {
    Lease c(*this);
    try {
        pqxx::work w(*c);
        pqxx::result r = w.exec_prepared("session", tokenHash, now);
        w.commit();
        if (r.empty()) return std::nullopt;
        return r[0][0].as<std::int64_t>();
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

void PostgresStore::AddResetToken(const std::string& tokenHash, std::int64_t accountId,
                                  std::int64_t expiresAt) {
    Lease c(*this);
    try {
        pqxx::work w(*c);
        // The foreign key refuses an accountId that has no account, which reaches the caller as
        // StoreError.
        w.exec_prepared("add_reset", tokenHash, accountId, expiresAt);
        w.commit();
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

std::optional<std::int64_t> PostgresStore::TakeResetToken(const std::string& tokenHash,
                                                          std::int64_t now) {
    Lease c(*this);
    try {
        pqxx::work w(*c);
        pqxx::result r = w.exec_prepared("take_reset", tokenHash);
        // Committing before the expiry test makes the removal final even for an expired token. Of
        // two requests with the same token, only one gets the deleted row, so it works once.
        w.commit();
        // A token is already expired at its expiry second: with expires_at 1000, a now of 999
        // passes and 1000 does not, matching the session query.
        if (r.empty() || r[0][1].as<std::int64_t>() <= now) return std::nullopt;
        return r[0][0].as<std::int64_t>();
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
    }
}

// Needs a pooled connection like any query, so it waits while all of them are in use.
bool PostgresStore::Healthy() {
    Lease c(*this);
    try {
        pqxx::nontransaction n(*c);
        n.exec("SELECT 1");
        return true;
    } catch (const pqxx::failure&) {
        return false;
    }
}

}  // namespace accounts

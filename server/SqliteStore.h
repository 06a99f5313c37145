#pragma once
// Accounts in one SQLite file. One connection, used by one request at a time;
// the file is in WAL mode so that a reader never waits for a writer's disk sync.

#include <mutex>
#include <string>

#include "AccountStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace accounts {

class SqliteStore final : public AccountStore {
  public:
    explicit SqliteStore(const std::string& file);
    ~SqliteStore() override;

    CreateResult Create(const NewAccount& account, std::int64_t& id) override;
    std::optional<Account> FindByUsername(const std::string& username) override;
    std::optional<Account> FindByEmail(const std::string& email) override;
    void SetPasswordHash(std::int64_t id, const std::string& hash) override;
    CoinResult ChangeCoins(std::int64_t id, std::int64_t delta, std::int64_t& balance) override;
    void AddSession(const std::string& tokenHash, std::int64_t accountId,
                    std::int64_t expiresAt) override;
    std::optional<std::int64_t> SessionAccount(const std::string& tokenHash,
                                               std::int64_t now) override;
    void AddResetToken(const std::string& tokenHash, std::int64_t accountId,
                       std::int64_t expiresAt) override;
    std::optional<std::int64_t> TakeResetToken(const std::string& tokenHash,
                                               std::int64_t now) override;
    bool Healthy() override;

  private:
    class Statement;
    void Exec(const char* sql);
    void Migrate();
    std::optional<Account> FindAccount(const char* sql, const std::string& key);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace accounts

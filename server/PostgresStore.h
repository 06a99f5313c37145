#pragma once
// Accounts in PostgreSQL, for one database shared by several server
// processes. A small pool of connections, each with the statements prepared.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AccountStore.h"

namespace accounts {

class PostgresStore final : public AccountStore {
  public:
    /// `url` is a libpq connection address ("postgresql://user@host:port/db").
    explicit PostgresStore(const std::string& url, int connections = 8);
    ~PostgresStore() override;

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
    class Lease;
    struct Connection;  // a pqxx connection with the statements prepared
    std::optional<Account> FindAccount(const char* statement, const std::string& key);

    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace accounts

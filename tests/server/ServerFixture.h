/*
 * Gives a test its own storage and its own HTTP server in the same process, so that tests share no
 * accounts. TestDatabase creates the storage and yields a URL; RunningServer opens a store from
 * such a URL, serves it on a second thread and posts forms to it over a real connection. Declare
 * the database before the server: C++ destroys in reverse order, so the server has stopped and let
 * go of its store before the database is removed.
 */
#pragma once
// An account server in the test process on a free loopback port, on a fresh
// SQLite file or a fresh PostgreSQL database of the throwaway cluster that
// CTest starts for these tests (postgres_cluster.sh).

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <random>
#include <string>
#include <thread>

#include "AccountServer.h"
#include "AccountStore.h"
#include "Outbox.h"
#include "Passwords.h"

namespace server_test {

enum class Backend { Sqlite, Postgres };

inline std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

/// The address of the cluster's maintenance database, written by the CTest set-up.
inline std::string ClusterUrl() {
    // The macro is a string literal that the compiler joins to "/url". A missing or empty file
    // gives an empty string, which TestDatabase turns into an exception.
    std::ifstream in(MOLTRAX_PG_STATE "/url");
    std::string url;
    std::getline(in, url);
    return url;
}

inline std::string RandomName() {
    // The leading letter matters: an unquoted SQL name cannot begin with a digit. Draws of 12 and
    // 345 give "t12345".
    std::random_device rd;
    return "t" + std::to_string(rd()) + std::to_string(rd());
}

/// A database of its own for one test, dropped afterwards.
class TestDatabase {
  public:
    explicit TestDatabase(Backend backend) : backend_(backend) {
        name_ = RandomName();
        if (backend == Backend::Sqlite) {
            dir_ = std::filesystem::temp_directory_path() / ("moltrax-server-" + name_);
            std::filesystem::create_directories(dir_);
            url_ = "sqlite:" + (dir_ / "accounts.db").string();
            return;
        }
        cluster_ = ClusterUrl();
        if (cluster_.empty())
            throw std::runtime_error("the PostgreSQL test cluster is not running");
        pqxx::connection c(cluster_);
        // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence the nontransaction;
        // the same holds for the DROP below.
        pqxx::nontransaction(c).exec("CREATE DATABASE " + name_);  // our own name, not input
        url_ = cluster_.substr(0, cluster_.rfind('/') + 1) + name_;
    }
    ~TestDatabase() {
        std::error_code ec;
        if (backend_ == Backend::Sqlite) {
            std::filesystem::remove_all(dir_, ec);
            return;
        }
        // An exception leaving a destructor would end the whole test program, so a failed drop is
        // swallowed.
        try {
            pqxx::connection c(cluster_);
            // FORCE ends sessions still open on the database, which would otherwise make the drop
            // fail.
            pqxx::nontransaction(c).exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        } catch (const std::exception&) {
        }
    }
    const std::string& url() const { return url_; }

  private:
    Backend backend_;
    std::string name_, url_, cluster_;
    std::filesystem::path dir_;
};

/// A running server and a client for it.
class RunningServer {
  public:
    explicit RunningServer(const std::string& databaseUrl, accounts::ServerConfig config = {})
        : outboxDir_(std::filesystem::temp_directory_path() / ("moltrax-outbox-" + RandomName())),
          outbox_(outboxDir_) {
        accounts::InitCrypto();
        // Port 0 lets the system choose a free port, which port() reports after Bind. This and the
        // hash cost override whatever the caller passed.
        config.port = 0;
        config.hashCost = accounts::HashCost::Minimum;
        std::string error;
        if (!outbox_.Open(error)) throw std::runtime_error(error);
        store_ = accounts::OpenStore(databaseUrl);
        server_ = std::make_unique<accounts::AccountServer>(config, *store_, outbox_);
        // Binding here, before the thread starts, lets a failure reach the test as an exception
        // and makes the port known when the constructor returns.
        if (!server_->Bind(error)) throw std::runtime_error(error);
        thread_ = std::thread([this] { server_->Run(); });
    }
    ~RunningServer() {
        // Stop comes first because join waits for Run to return. The outbox directory goes last,
        // when the serving thread can no longer write to it.
        server_->Stop();
        thread_.join();
        std::error_code ec;
        std::filesystem::remove_all(outboxDir_, ec);
    }

    int port() const { return server_->port(); }
    accounts::AccountStore& store() { return *store_; }
    const std::filesystem::path& outboxDir() const { return outboxDir_; }

    /// A form post; the reply's JSON, or {"status": N} for a reply that is not 200.
    nlohmann::json Post(const std::string& path, const httplib::Params& form) {
        httplib::Client client("127.0.0.1", port());
        auto res = client.Post(path, form);
        // No reply at all is told apart from an HTTP error by -1, which is no HTTP status.
        if (!res) return {{"status", -1}};
        if (res->status != 200) return {{"status", res->status}};
        return nlohmann::json::parse(res->body);
    }

    nlohmann::json Register(const std::string& user, const std::string& password,
                            const std::string& email = "") {
        return Post("/register/users", {{"firstname", "Ada"},
                                        {"lastname", "Miner"},
                                        {"username", user},
                                        {"email", email.empty() ? user + "@example.org" : email},
                                        {"password", password},
                                        {"coins", "-1"}});
    }
    nlohmann::json Login(const std::string& user, const std::string& password) {
        return Post("/login/users", {{"username", user}, {"password", password}});
    }

  private:
    // The order of these members counts: outbox_ is built from outboxDir_, and server_ is
    // destroyed before the store and outbox it was given.
    std::filesystem::path outboxDir_;
    accounts::Outbox outbox_;
    std::unique_ptr<accounts::AccountStore> store_;
    std::unique_ptr<accounts::AccountServer> server_;
    std::thread thread_;
};

}  // namespace server_test

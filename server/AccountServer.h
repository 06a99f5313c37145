#pragma once
// The game's account web service over HTTP(S): the form posts the game sends
// ("register/users", "login/users", "login/facebook", "login/forgot_password",
// "coins/add", "coins/deduct"), "login/reset_password" for the code of a
// reset mail, and "health". Every reply to a form post is a JSON object with
// "ResultCode" (1 success, 0 refusal) and "Message"; accounts add "user_id",
// "username", "coins" and "session". Coin changes need the session of the
// account's last registration or login.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "AccountStore.h"
#include "Outbox.h"
#include "Passwords.h"
#include "RateLimiter.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace accounts {

struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = 8080;  // 0: any free port (tests)
    std::string tlsCert, tlsKey;
    HashCost hashCost = HashCost::Interactive;
    /// Requests served at once; each connection holds a thread while it is open.
    int threads = 32;
    /// Largest request body accepted, in bytes.
    std::size_t maxRequestBytes = 16 * 1024;
    /// Failed logins allowed per account and per address in a quarter of an hour.
    std::size_t maxFailuresPerAccount = 5;
    std::size_t maxFailuresPerAddress = 20;
    /// Forgotten-password mails one address may ask for in an hour.
    std::size_t maxResetMailsPerAddress = 10;
    std::int64_t sessionSeconds = 30 * 24 * 3600;
};

/// True for 127.0.0.0/8, "::1" and "localhost": the only places plain HTTP may listen.
bool IsLoopback(const std::string& host);

class AccountServer {
  public:
    AccountServer(ServerConfig config, AccountStore& store, Outbox& outbox);
    ~AccountServer();

    /// Binds the listening socket; false with `error` set (TLS files that do not
    /// load, plain HTTP off the loopback address, a port in use).
    bool Bind(std::string& error);
    /// The bound port (the chosen one when the configured port was 0).
    int port() const { return port_; }
    /// Serves until Stop; call after Bind, on a thread of its own if need be.
    void Run();
    /// Ends Run after the requests under way have been answered. Any thread.
    void Stop();

  private:
    void Routes();
    void Register(const httplib::Request& req, httplib::Response& res);
    void Login(const httplib::Request& req, httplib::Response& res);
    void SocialLogin(const httplib::Request& req, httplib::Response& res);
    void ForgotPassword(const httplib::Request& req, httplib::Response& res);
    void ResetPassword(const httplib::Request& req, httplib::Response& res);
    void ChangeCoins(const httplib::Request& req, httplib::Response& res, bool add);
    void Health(const httplib::Request& req, httplib::Response& res);
    std::string NewSession(std::int64_t accountId);

    ServerConfig config_;
    AccountStore& store_;
    Outbox& outbox_;
    std::unique_ptr<httplib::Server> http_;
    RateLimiter accountFailures_, addressFailures_, resetMails_;
    std::string dummyHash_;  // checked for unknown names, so both take as long
    int port_ = 0;
    int listenSocket_ = -1;
    std::atomic<bool> started_ = false, stopping_ = false, ended_ = false;
};

}  // namespace accounts

/*
 * Answers the game's account requests over HTTP or TLS: registration, login, password reset, coin
 * changes and a health check. Bind picks the transport, installs the handlers through Routes and
 * opens the port; Run then serves until Stop is called from another thread. A handler reads its
 * form fields through Field or IntField, which write the refusal themselves, so an empty result
 * means return at once. Past the checks it works on the shared store, with rate limiters in front
 * of password checks and reset mails. Passwords, session tokens and reset tokens are handed to the
 * store only as hashes.
 */
#include "AccountServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <sys/socket.h>

#include <cctype>
#include <charconv>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

namespace accounts {
namespace {

using nlohmann::json;
using Clock = RateLimiter::Clock;

// [SECTION] Field checks. Every field has a length limit and a character
// rule; a refusal names the field and changes nothing.

struct FieldRule {
    // The form key, also named in refusals. Empty for rules shared by several fields, whose
    // callers pass the key to Field.
    const char* name;
    // Both limits are inclusive and count bytes, so a UTF-8 letter outside ASCII uses up two or
    // more.
    std::size_t minLength, maxLength;
    // Takes an unsigned char because the isalnum family is undefined for negative values, which a
    // plain char can give for bytes above 0x7f.
    bool (*allowed)(unsigned char c);
};

// Bytes from 0x80 up pass, so names and passwords in UTF-8 are accepted; control characters such
// as line breaks are not.
bool Printable(unsigned char c) { return c >= 0x20 && c != 0x7f; }
bool NameChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-'; }
// Refuses spaces, line breaks and angle brackets, since the address is later handed to the outbox
// as a mail's recipient.
bool MailChar(unsigned char c) { return c > 0x20 && c != 0x7f && c != '<' && c != '>'; }
// Lets a minus through at any position; IntField's parse settles whether it stands in the right
// place.
bool Digit(unsigned char c) { return (c >= '0' && c <= '9') || c == '-'; }
bool HexDigit(unsigned char c) { return std::isxdigit(c); }

constexpr FieldRule kFirstName{"firstname", 1, 64, Printable};
constexpr FieldRule kLastName{"lastname", 1, 64, Printable};
constexpr FieldRule kUsername{"username", 3, 32, NameChar};
constexpr FieldRule kEmail{"email", 3, 254, MailChar};
constexpr FieldRule kPassword{"password", 6, 128, Printable};
constexpr FieldRule kInteger{"", 1, 11, Digit};
constexpr FieldRule kToken{"", 64, 64, HexDigit};

// ResultCode 0 marks a refusal and 1 a success; the message is text for the player.
std::string Refusal(const std::string& message) {
    return json{{"ResultCode", 0}, {"Message", message}}.dump();
}

// Leaves the HTTP status alone, so a refusal goes out as 200 like a success, and the client has to
// look at ResultCode.
void Reply(httplib::Response& res, const std::string& body) {
    res.set_content(body, "application/json");
}

/// The field's text, or nullopt with the refusal already in `res`.
std::optional<std::string> Field(const httplib::Request& req, httplib::Response& res,
                                 const FieldRule& rule, const char* name = nullptr) {
    std::string key = name ? name : rule.name;
    // A field sent twice is refused as well, rather than one of its values being picked silently.
    if (!req.has_param(key) || req.get_param_value_count(key) != 1) {
        Reply(res, Refusal("Missing field: " + key));
        return std::nullopt;
    }
    std::string value = req.get_param_value(key);
    bool ok = value.size() >= rule.minLength && value.size() <= rule.maxLength;
    for (unsigned char c : value) ok = ok && rule.allowed(c);
    // The rule is recognised by its address, so this extra check runs for kEmail itself and not
    // for a copy of it.
    if (ok && &rule == &kEmail) {
        // Exactly one @ with text on both sides: "a@b" passes (at is 1, and 2 < 3), "a@" fails
        // because 2 < 2 is false, and "a@b@c" fails on the second @.
        auto at = value.find('@');
        ok = at != std::string::npos && at > 0 && at + 1 < value.size() &&
             value.find('@', at + 1) == std::string::npos;
    }
    if (!ok) {
        Reply(res, Refusal("Invalid " + key));
        return std::nullopt;
    }
    return value;
}

// Reads a whole number within min and max, both included. Like Field, it has already written the
// refusal when it returns nullopt.
std::optional<std::int64_t> IntField(const httplib::Request& req, httplib::Response& res,
                                     const char* name, std::int64_t min, std::int64_t max) {
    auto text = Field(req, res, kInteger, name);
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The end check refuses text that is only partly a number: "12-3" passes the Digit rule, but
    // parsing stops after 12. A lone "-" gives an error code instead.
    if (ec != std::errc() || end != text->data() + text->size() || value < min || value > max) {
        Reply(res, Refusal(std::string("Invalid ") + name));
        return std::nullopt;
    }
    return value;
}

// Wall-clock seconds, the unit of the expiry times given to the store; the rate limiters measure
// with their own Clock.
std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The success reply shared by Register and Login, so the game can read both the same way. The
// session here is the plain token, which the client must send back to change coins.
json AccountReply(const std::string& message, std::int64_t id, const std::string& username,
                  std::int64_t coins, const std::string& session) {
    return json{{"ResultCode", 1},      {"Message", message}, {"user_id", id},
                {"username", username}, {"coins", coins},     {"session", session}};
}

}  // namespace

bool IsLoopback(const std::string& host) {
    // A numeric 127.x.y.z: a name that merely starts with "127." is not this machine.
    in_addr v4{};
    return host == "localhost" || host == "::1" ||
           (inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
}

// The parameter is moved into config_ first, so the limits and the hash cost must be read from
// config_, not from config. The store and the outbox are kept by reference and must outlive the
// server.
AccountServer::AccountServer(ServerConfig config, AccountStore& store, Outbox& outbox)
    : config_(std::move(config)),
      store_(store),
      outbox_(outbox),
      accountFailures_(config_.maxFailuresPerAccount, std::chrono::minutes(15)),
      addressFailures_(config_.maxFailuresPerAddress, std::chrono::minutes(15)),
      resetMails_(config_.maxResetMailsPerAddress, std::chrono::hours(1)) {
    // A hash of a random password that is thrown away, made at the same cost as real ones. Login
    // checks against it when the username is unknown.
    dummyHash_ = HashPassword(RandomToken(), config_.hashCost).value_or("");
}

AccountServer::~AccountServer() = default;

bool AccountServer::Bind(std::string& error) {
    // Either option alone counts as asking for TLS, so a forgotten one ends in an error and not in
    // a fall back to plain HTTP.
    bool tls = !config_.tlsCert.empty() || !config_.tlsKey.empty();
    if (tls) {
        if (config_.tlsCert.empty() || config_.tlsKey.empty()) {
            error = "--tls-cert and --tls-key go together";
            return false;
        }
        auto server =
            std::make_unique<httplib::SSLServer>(config_.tlsCert.c_str(), config_.tlsKey.c_str());
        if (!server->is_valid()) {
            error =
                "cannot load the TLS certificate " + config_.tlsCert + " and key " + config_.tlsKey;
            return false;
        }
        http_ = std::move(server);
    } else {
        if (!IsLoopback(config_.host)) {
            error =
                "plain HTTP is only allowed on a loopback address; give --tls-cert and "
                "--tls-key to listen on " +
                config_.host;
            return false;
        }
        http_ = std::make_unique<httplib::Server>();
    }
    // Must come before binding: the library calls the socket options callback while it creates the
    // socket, and that callback is what fills listenSocket_.
    Routes();
    // Port 0 lets the system choose a free port, and port_ then holds the real one. Both branches
    // leave -1 on failure.
    if (config_.port == 0) {
        port_ = http_->bind_to_any_port(config_.host);
    } else {
        port_ = http_->bind_to_port(config_.host, config_.port) ? config_.port : -1;
    }
    // The library listens with a backlog of 5, too few for a crowd of players
    // connecting at once; listening again on the same socket raises it.
    if (port_ > 0 && listenSocket_ >= 0) ::listen(listenSocket_, 1024);
    if (port_ <= 0) {
        error = "cannot listen on " + config_.host + ":" + std::to_string(config_.port);
        return false;
    }
    return true;
}

// Blocks while serving. started_ is set before stopping_ is read, and Stop goes the other way
// round; keep both orders, or a stop could slip in between unnoticed. If Stop came first, the
// listening is skipped.
void AccountServer::Run() {
    started_ = true;
    if (!stopping_) http_->listen_after_bind();
    ended_ = true;
}

// Once Run has started, this returns only after Run has ended, so it must not be called from the
// thread that is inside Run. Before Run it just leaves the flag for Run to find.
void AccountServer::Stop() {
    stopping_ = true;
    // The library's stop does nothing until its loop runs: a stop that came
    // first is repeated until Run has ended.
    while (http_ && started_ && !ended_) {
        http_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AccountServer::Routes() {
    // SO_REUSEADDR alone: a second server on a port in use must fail, not
    // share the port (the library's default asks for SO_REUSEPORT).
    http_->set_socket_options([this](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Kept so that Bind can raise the backlog; the library does not hand the socket out
        // otherwise.
        listenSocket_ = sock;
    });
    http_->set_payload_max_length(config_.maxRequestBytes);
    // Small replies go out at once rather than after the peer's delayed ACK.
    http_->set_tcp_nodelay(true);
    // A game keeps its connection for a session; closing it every few requests
    // races the client's next one.
    http_->set_keep_alive_max_count(1000);
    const int threads = config_.threads;
    http_->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // One line per request, never the body: it holds passwords.
    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // req.path comes without the query string, where a client could have put the same fields
        // as in the body.
        std::cerr << req.remote_addr << " " << req.method << " " << req.path << " " << res.status
                  << "\n";
    });
    // Whatever a handler throws as a std::exception, such as a failed password hash, ends here:
    // the details go to the log, the client gets a general sentence.
    http_->set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            try {
                std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                std::cerr << "error on " << req.path << ": " << e.what() << "\n";
            }
            res.status = 500;
            Reply(res, Refusal("The server could not answer; please try again later"));
        });
    using R = const httplib::Request&;
    using S = httplib::Response&;
    http_->Post("/register/users", [this](R q, S s) { Register(q, s); });
    http_->Post("/login/users", [this](R q, S s) { Login(q, s); });
    http_->Post("/login/facebook", [this](R q, S s) { SocialLogin(q, s); });
    http_->Post("/login/forgot_password", [this](R q, S s) { ForgotPassword(q, s); });
    http_->Post("/login/reset_password", [this](R q, S s) { ResetPassword(q, s); });
    http_->Post("/coins/add", [this](R q, S s) { ChangeCoins(q, s, true); });
    http_->Post("/coins/deduct", [this](R q, S s) { ChangeCoins(q, s, false); });
    http_->Get("/health", [this](R q, S s) { Health(q, s); });
}

// Creates a session and returns its plain token, which goes to the client; the store gets the hash
// and an expiry sessionSeconds from now.
std::string AccountServer::NewSession(std::int64_t accountId) {
    std::string token = RandomToken();
    store_.AddSession(TokenHash(token), accountId, Now() + config_.sessionSeconds);
    return token;
}

// The fields are read as a chain, each one only if the one before it passed. Without that, a later
// refusal would overwrite the first in the reply.
void AccountServer::Register(const httplib::Request& req, httplib::Response& res) {
    auto first = Field(req, res, kFirstName);
    auto last = first ? Field(req, res, kLastName) : std::nullopt;
    auto user = last ? Field(req, res, kUsername) : std::nullopt;
    auto email = user ? Field(req, res, kEmail) : std::nullopt;
    auto password = email ? Field(req, res, kPassword) : std::nullopt;
    // The game sends the coins it stored for the account, -1 for none; a new
    // account always starts with 0.
    if (!password || !IntField(req, res, "coins", -1, kMaxCoins)) return;
    // Hashing is slow on purpose, so it waits until all fields have passed.
    auto hash = HashPassword(*password, config_.hashCost);
    if (!hash) throw std::runtime_error("out of memory for a password hash");
    std::int64_t id = 0;
    // The store decides whether the name and the address are free as part of creating the account,
    // so there is no separate check before it that another request could overtake.
    switch (store_.Create({*first, *last, *user, *email, *hash}, id)) {
        case CreateResult::UsernameTaken:
            return Reply(res, Refusal("This username is already taken"));
        case CreateResult::EmailTaken:
            return Reply(res, Refusal("This email address already has an account"));
        case CreateResult::Created:
            break;
    }
    Reply(res, AccountReply("Registration successful", id, *user, 0, NewSession(id)).dump());
}

void AccountServer::Login(const httplib::Request& req, httplib::Response& res) {
    auto user = Field(req, res, kUsername);
    auto password = user ? Field(req, res, kPassword) : std::nullopt;
    if (!password) return;
    std::string accountKey = "u:" + LookupKey(*user);
    std::string addressKey = "a:" + req.remote_addr;
    // One reading serves both the check and the counting of this attempt.
    auto now = Clock::now();
    // Tested before any hashing, so a blocked attempt costs little. Even the right password is
    // refused while either count is blocked.
    if (accountFailures_.Blocked(accountKey, now) || addressFailures_.Blocked(addressKey, now))
        return Reply(res, Refusal("Too many failed logins; please try again in a few minutes"));
    auto account = store_.FindByUsername(*user);
    // The comma runs the check against the dummy hash, drops its result and yields false. An
    // unknown username thus takes about as long as a wrong password, and can never log in.
    bool ok = account ? VerifyPassword(account->passwordHash, *password)
                      : (VerifyPassword(dummyHash_, *password), false);
    if (!ok) {
        // Counted for names without an account too, so being blocked does not tell whether the
        // name exists.
        accountFailures_.Failure(accountKey, now);
        addressFailures_.Failure(addressKey, now);
        return Reply(res, Refusal("Wrong username or password"));
    }
    // Only the account's count is cleared. The address keeps its own, or one good login would wipe
    // out the failures made from there on other accounts.
    accountFailures_.Clear(accountKey);
    Reply(res, AccountReply("Login successful", account->id, account->username, account->coins,
                            NewSession(account->id))
                   .dump());
}

void AccountServer::SocialLogin(const httplib::Request&, httplib::Response& res) {
    // A social id proves nothing without the social service's signed token,
    // which the game does not send: accepting it would let anyone in as anyone.
    Reply(res, Refusal("Social login is not available; please log in with your username"));
}

void AccountServer::ForgotPassword(const httplib::Request& req, httplib::Response& res) {
    auto email = Field(req, res, kEmail);
    if (!email) return;
    // The same answer whether or not the address has an account.
    const std::string answer =
        json{{"ResultCode", 1},
             {"Message", "If an account uses this email address, a reset mail is on its way"}}
            .dump();
    std::string addressKey = "a:" + req.remote_addr;
    auto now = Clock::now();
    // Over the limit no mail is sent, yet the answer stays the same.
    if (resetMails_.Blocked(addressKey, now)) return Reply(res, answer);
    // The limiter serves as a plain counter here: the request is counted before the lookup,
    // whether or not an account is found.
    resetMails_.Failure(addressKey, now);
    if (auto account = store_.FindByEmail(*email)) {
        std::string token = RandomToken();
        // 3600 seconds is the hour promised in the mail's text; change the two together.
        store_.AddResetToken(TokenHash(token), account->id, Now() + 3600);
        // A mail that cannot be written shows up in the log alone, since a different answer would
        // reveal that the account exists.
        if (!outbox_.Send(*email, "Moltrax: your password reset code",
                          "Hello " + account->username +
                              ",\r\n\r\nsomeone asked to reset the password of your Moltrax "
                              "account. Your reset code, valid for one hour:\r\n\r\n" +
                              token +
                              "\r\n\r\nIf it was not you, ignore this mail: your password "
                              "stays as it is.\r\n"))
            std::cerr << "cannot write a reset mail to the outbox " << outbox_.dir() << "\n";
    }
    Reply(res, answer);
}

void AccountServer::ResetPassword(const httplib::Request& req, httplib::Response& res) {
    auto token = Field(req, res, kToken, "token");
    auto password = token ? Field(req, res, kPassword) : std::nullopt;
    if (!password) return;
    // The code is taken before the new password is hashed, so a wrong or expired one costs no
    // hashing.
    auto account = store_.TakeResetToken(TokenHash(*token), Now());
    if (!account) return Reply(res, Refusal("This reset code is not valid any more"));
    auto hash = HashPassword(*password, config_.hashCost);
    if (!hash) throw std::runtime_error("out of memory for a password hash");
    store_.SetPasswordHash(*account, *hash);
    Reply(res, json{{"ResultCode", 1}, {"Message", "Your password has been changed"}}.dump());
}

// Serves both coin routes; add tells them apart. The session is checked after the plain fields and
// before the balance is touched.
void AccountServer::ChangeCoins(const httplib::Request& req, httplib::Response& res, bool add) {
    auto id = IntField(req, res, "user_id", 1, INT64_MAX);
    // The amount is at least 1 and the route alone sets the sign, so a negative deduction cannot
    // turn into a gain.
    auto coins = id ? IntField(req, res, "coins", 1, kMaxCoins) : std::nullopt;
    if (!coins) return;
    // Required and range-checked when adding, but its value has no effect on the change.
    if (add && !IntField(req, res, "type", 0, 1000)) return;
    auto session = Field(req, res, kToken, "session");
    if (!session) return;
    // The session must belong to the very account named in user_id; a valid session of another
    // player gets the same refusal as an unknown one.
    if (store_.SessionAccount(TokenHash(*session), Now()) != *id)
        return Reply(res, Refusal("Please log in again"));
    std::int64_t balance = 0;
    // Adding 50 passes 50 and deducting 50 passes -50. The store judges the limits and makes the
    // change in one call, and the balance it fills in is what the reply reports.
    switch (store_.ChangeCoins(*id, add ? *coins : -*coins, balance)) {
        case CoinResult::NoAccount:
            return Reply(res, Refusal("Please log in again"));
        case CoinResult::NotEnoughCoins:
            return Reply(res, Refusal("Not enough coins"));
        case CoinResult::TooManyCoins:
            return Reply(res, Refusal("The account cannot hold more coins"));
        case CoinResult::Changed:
            break;
    }
    Reply(
        res,
        json{{"ResultCode", 1}, {"Message", "Coins updated"}, {"user_id", *id}, {"coins", balance}}
            .dump());
}

void AccountServer::Health(const httplib::Request&, httplib::Response& res) {
    bool ok = store_.Healthy();
    // The status carries the result, so a monitor need not read the body, which has no ResultCode.
    res.status = ok ? 200 : 503;
    Reply(res, json{{"status", ok ? "ok" : "database unavailable"}}.dump());
}

}  // namespace accounts

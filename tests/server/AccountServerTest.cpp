/*
 * Starts an account server on a test database, posts forms to it and checks the JSON replies. The
 * parameterised tests repeat the account rules on SQLite and Postgres, while the plain ones cover
 * start-up, the stored schema and the limiter that counts failed logins. A register or login reply
 * is the key to most flows: its user_id and session go back with each coin change, and a later
 * login reads the balance the server really kept.
 */
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "RateLimiter.h"
#include "ServerFixture.h"

namespace server_test {
namespace {

using nlohmann::json;

class AccountServerTest : public testing::TestWithParam<Backend> {
  protected:
    // Declared before the server, which needs its url: members are built in this order and
    // destroyed in reverse, so the database outlives the server using it.
    TestDatabase db{GetParam()};
    RunningServer server{db.url()};

    std::string Session(const json& reply) { return reply.at("session").get<std::string>(); }
    // Takes user_id and session from the given reply, so a test can pose as someone else by
    // altering one field of a copied reply. Only /coins/add is sent a type.
    json Coins(const char* path, const json& account, int coins) {
        httplib::Params form{{"user_id", std::to_string(account.at("user_id").get<int>())},
                             {"coins", std::to_string(coins)}};
        // The conversion to std::string makes this compare the text; two const char* would compare
        // addresses.
        if (std::string(path) == "/coins/add") form.emplace("type", "2");
        form.emplace("session", Session(account));
        return server.Post(path, form);
    }
};

// Returns the whole text of each file in the outbox, headers included. Directory iteration has no
// set order, so a caller can rely on an index only when there is a single mail.
std::vector<std::string> OutboxMails(const std::filesystem::path& dir) {
    std::vector<std::string> mails;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        mails.push_back(text.str());
    }
    return mails;
}

TEST_P(AccountServerTest, AnAccountRegistersLogsInAndKeepsItsCoins) {
    json reg = server.Register("ada", "pickaxe1");
    ASSERT_EQ(reg["ResultCode"], 1) << reg;
    EXPECT_EQ(reg["username"], "ada");
    EXPECT_EQ(reg["coins"], 0);

    json login = server.Login("ADA", "pickaxe1");  // names match whatever the letter case
    ASSERT_EQ(login["ResultCode"], 1) << login;
    EXPECT_EQ(login["user_id"], reg["user_id"]);
    EXPECT_EQ(login["username"], "ada");

    EXPECT_EQ(Coins("/coins/add", login, 500)["coins"], 500);
    EXPECT_EQ(Coins("/coins/deduct", login, 120)["coins"], 380);
    // One coin more than the 380 left. The login below shows that the refused deduction took
    // nothing, not even a part.
    json tooMuch = Coins("/coins/deduct", login, 381);
    EXPECT_EQ(tooMuch["ResultCode"], 0);
    EXPECT_EQ(tooMuch["Message"], "Not enough coins");
    EXPECT_EQ(server.Login("ada", "pickaxe1")["coins"], 380);

    EXPECT_EQ(server.Login("ada", "pickaxe2")["ResultCode"], 0);
    // A new address leaves the name as the only clash; the next check does the reverse, with a new
    // name and ada's address in capitals.
    EXPECT_EQ(server.Register("Ada", "other123", "new@example.org")["Message"],
              "This username is already taken");
    EXPECT_EQ(server.Register("bea", "other123", "ADA@example.org")["Message"],
              "This email address already has an account");
}

TEST_P(AccountServerTest, CoinChangesNeedTheAccountsOwnSession) {
    json ada = server.Register("ada", "pickaxe1");
    json bea = server.Register("bea", "pickaxe1");
    json forged = ada;
    // Bea's session is a live one, but it belongs to another user_id, so being logged in is not
    // enough to change ada's coins.
    forged["session"] = bea["session"];
    EXPECT_EQ(Coins("/coins/add", forged, 100)["Message"], "Please log in again");
    forged["session"] = std::string(64, 'a');
    EXPECT_EQ(Coins("/coins/add", forged, 100)["Message"], "Please log in again");
    EXPECT_EQ(server.Login("ada", "pickaxe1")["coins"], 0);
    // The balance cannot pass what the game's 32-bit counter holds.
    EXPECT_EQ(Coins("/coins/add", ada, 2147483647)["coins"], 2147483647);
    // The balance already stands at 2147483647, so even one coin must be refused and not wrap to a
    // negative number.
    EXPECT_EQ(Coins("/coins/add", ada, 1)["Message"], "The account cannot hold more coins");
}

TEST_P(AccountServerTest, AForgottenPasswordMailsACodeAndNeverTellsWhetherTheAddressExists) {
    server.Register("ada", "pickaxe1", "ada@example.org");
    json known = server.Post("/login/forgot_password", {{"email", "ada@example.org"}});
    json unknown = server.Post("/login/forgot_password", {{"email", "nobody@example.org"}});
    // Compares the entire replies, as a difference in any field would tell which address has an
    // account.
    EXPECT_EQ(known, unknown);
    EXPECT_EQ(known["ResultCode"], 1);

    auto mails = OutboxMails(server.outboxDir());
    // One mail for two requests: the unknown address got none. This must stop the test on failure,
    // since mails[0] is read next.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("To: ada@example.org"), std::string::npos);
    EXPECT_EQ(mails[0].find("pickaxe1"), std::string::npos);
    std::string body = mails[0].substr(mails[0].find("\r\n\r\n"));
    // The search starts at "hour:" because the words before it contain letters from a to f that
    // would pass for hex digits. None of the letters in "hour:" is one, so the first match is the
    // start of the 64-character code.
    auto code = body.find_first_of("0123456789abcdef", body.find("hour:"));
    std::string token = body.substr(code, 64);

    json reset = server.Post("/login/reset_password", {{"token", token}, {"password", "newdrill"}});
    EXPECT_EQ(reset["ResultCode"], 1) << reset;
    EXPECT_EQ(server.Login("ada", "newdrill")["ResultCode"], 1);
    EXPECT_EQ(server.Login("ada", "pickaxe1")["ResultCode"], 0);
    // A code works once.
    EXPECT_EQ(server.Post("/login/reset_password",
                          {{"token", token}, {"password", "again123"}})["ResultCode"],
              0);
}

TEST_P(AccountServerTest, InjectedAndOversizedFieldsAreRefusedOrStoredAsText) {
    json ada = server.Register("ada", "pickaxe1");
    Coins("/coins/add", ada, 40);
    // The last value needs its length of 5, or the string would end at the NUL after "ad".
    const std::string attacks[] = {
        "x' OR '1'='1",
        "'; DROP TABLE accounts; --",
        "ada'--",
        "1; UPDATE accounts SET coins = 999999",
        std::string(300, 'a'),
        std::string("ad\0a\n", 5),
    };
    // Each field of each path in turn gets every value above: 18 fields by 6 values make 108
    // requests.
    const std::vector<std::pair<std::string, std::vector<std::string>>> forms = {
        {"/register/users", {"firstname", "lastname", "username", "email", "password", "coins"}},
        {"/login/users", {"username", "password"}},
        {"/login/forgot_password", {"email"}},
        {"/login/reset_password", {"token", "password"}},
        {"/coins/add", {"user_id", "coins", "type", "session"}},
        {"/coins/deduct", {"user_id", "coins", "session"}},
    };
    int n = 0;
    for (const auto& [path, fields] : forms) {
        for (const auto& field : fields) {
            for (const auto& attack : attacks) {
                // A fresh name and address for each request, so that one accepted registration
                // cannot make the next fail as a duplicate.
                std::string user = "eve" + std::to_string(++n);
                httplib::Params form{{"firstname", "Eve"},
                                     {"lastname", "Evil"},
                                     {"username", user},
                                     {"email", user + "@example.org"},
                                     {"password", "pickaxe1"},
                                     {"coins", "5"},
                                     {"user_id", std::to_string(ada["user_id"].get<int>())},
                                     {"type", "1"},
                                     {"session", Session(ada)},
                                     {"token", std::string(64, 'c')}};
                // Params is a multimap: without the erase, emplace would add a second value beside
                // the good one.
                form.erase(field);
                form.emplace(field, attack);
                json reply = server.Post(path, form);
                // Names and passwords may hold any printable text: kept as
                // typed (a password only as its hash), never run.
                bool printable = attack.find_first_of(std::string("\0\n", 2)) == std::string::npos;
                // Only registration may accept a value, and only in three fields. As a password,
                // "ada'--" just reaches the minimum of 6 and is stored, while 300 letters pass 128
                // and are refused; as a first name, the same 300 letters pass 64.
                bool stored =
                    path == "/register/users" && printable &&
                    (field == "password"
                         ? attack.size() >= 6 && attack.size() <= 128
                         : (field == "firstname" || field == "lastname") && attack.size() <= 64);
                EXPECT_EQ(reply["ResultCode"], stored ? 1 : 0)
                    << path << " " << field << " " << attack;
                // Logging in with the same text shows that the password was taken whole, without
                // quotes or dashes being cut or changed.
                if (stored && field == "password") {
                    EXPECT_EQ(server.Login(user, attack)["ResultCode"], 1) << attack;
                }
            }
        }
    }
    // Still the 40 coins from the start: the table survived and none of the altered coin forms
    // took effect.
    EXPECT_EQ(server.Login("ada", "pickaxe1")["coins"], 40);
    // A body past the limit is refused before any field is read.
    EXPECT_EQ(server.Register("eve", std::string(20000, 'p'))["status"], 413);
}

TEST_P(AccountServerTest, RepeatedWrongPasswordsLockTheAccountForAWhile) {
    server.Register("ada", "pickaxe1");
    server.Register("bea", "pickaxe1");
    std::vector<std::string> messages;
    for (int i = 0; i < 20; ++i)
        messages.push_back(server.Login("ada", "guess" + std::to_string(i) + "x")["Message"]);
    // Index 4 is the fifth wrong guess, the last to get the ordinary answer; from the sixth on the
    // lock replies instead.
    EXPECT_EQ(messages[4], "Wrong username or password");
    EXPECT_EQ(messages[5], "Too many failed logins; please try again in a few minutes");
    EXPECT_EQ(messages[19], messages[5]);
    // Locked out even with the right password; another account is not.
    EXPECT_EQ(server.Login("ada", "pickaxe1")["ResultCode"], 0);
    EXPECT_EQ(server.Login("bea", "pickaxe1")["ResultCode"], 1);
}

TEST_P(AccountServerTest, ConcurrentCoinChangesAddUpExactly) {
    json ada = server.Register("ada", "pickaxe1");
    // The deductions total 4 × 25 × 7 = 700, so the balance stays at 300 or more in whatever order
    // the threads run. No request can be refused for lack of coins, and the count of refusals must
    // be 0.
    Coins("/coins/add", ada, 1000);
    constexpr int kThreads = 8, kRounds = 25;
    std::atomic<int> refused = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                // Odd threads take 7, even ones give 3: 4 × 25 × 3 - 4 × 25 × 7 = -400.
                json reply = Coins(t % 2 ? "/coins/deduct" : "/coins/add", ada, t % 2 ? 7 : 3);
                if (reply["ResultCode"] != 1) ++refused;
            }
        });
    }
    // Joined before refused and the balance are read, so every change has been answered by then.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(server.Login("ada", "pickaxe1")["coins"], 600);
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountServerTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

TEST(AccountServer, SocialLoginIsRefusedWithoutProof) {
    TestDatabase db(Backend::Sqlite);
    RunningServer server(db.url());
    json reply = server.Post("/login/facebook", {{"facebook_id", "12345"},
                                                 {"firstname", "Ada"},
                                                 {"lastname", "Miner"},
                                                 {"username", "ada"},
                                                 {"email", "ada@example.org"},
                                                 {"coins", "-1"}});
    EXPECT_EQ(reply["ResultCode"], 0);
    // The refused request must not have left an account behind that opens with a password.
    EXPECT_EQ(server.Login("ada", "anything1")["ResultCode"], 0);
}

TEST(AccountServer, PlainHttpListensOnlyOnLoopback) {
    TestDatabase db(Backend::Sqlite);
    auto store = accounts::OpenStore(db.url());
    accounts::Outbox outbox(std::filesystem::temp_directory_path());
    // The first and third mean all interfaces. The last begins like a loopback address but is a
    // host name, which a check of the prefix alone would let through.
    for (const char* host : {"0.0.0.0", "192.0.2.1", "::", "127.0.0.1.example.org"}) {
        accounts::ServerConfig config;
        config.host = host;
        config.port = 0;
        config.hashCost = accounts::HashCost::Minimum;
        accounts::AccountServer server(config, *store, outbox);
        std::string error;
        EXPECT_FALSE(server.Bind(error)) << host;
        // The reason matters: an address this machine does not own could fail to bind anyway,
        // without the loopback rule being applied.
        EXPECT_NE(error.find("loopback"), std::string::npos) << error;
    }
    for (const char* host : {"127.0.0.1", "127.5.0.1", "::1", "localhost"})
        EXPECT_TRUE(accounts::IsLoopback(host));
}

TEST(AccountServer, ASecondServerOnAPortInUseFailsToStart) {
    TestDatabase db(Backend::Sqlite);
    RunningServer first(db.url());
    auto store = accounts::OpenStore(db.url());
    accounts::Outbox outbox(std::filesystem::temp_directory_path());
    accounts::ServerConfig config;
    // The port the first server is already listening on, which makes the bind fail.
    config.port = first.port();
    config.hashCost = accounts::HashCost::Minimum;
    accounts::AccountServer second(config, *store, outbox);
    std::string error;
    EXPECT_FALSE(second.Bind(error));
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;
}

TEST(AccountServer, TheDatabaseKeepsItsAccountsAcrossRestartsAndRefusesANewerSchema) {
    TestDatabase db(Backend::Sqlite);
    {
        // The inner scope ends this server before the next one opens the same database, so the
        // login below can only rest on what was stored.
        RunningServer server(db.url());
        server.Register("ada", "pickaxe1");
    }
    {
        RunningServer server(db.url());
        EXPECT_EQ(server.Login("ada", "pickaxe1")["ResultCode"], 1);
    }
    // Drops the seven characters before the path, as sqlite3_open is given a plain file name here.
    std::string file = db.url().substr(7);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // SQLite leaves user_version to the application; 99 stands for a schema newer than the store
    // knows, which it must refuse to open.
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_THROW(accounts::OpenStore(db.url()), accounts::StoreError);
}

TEST(RateLimiter, FailuresCountWithinTheWindowOnly) {
    accounts::RateLimiter limiter(3, std::chrono::minutes(15));
    // The limiter is handed its times, so the test crosses a 15-minute window without waiting.
    auto t0 = accounts::RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    for (int i = 0; i < 3; ++i) limiter.Failure("ada", t0 + std::chrono::minutes(i));
    EXPECT_TRUE(limiter.Blocked("ada", t0 + std::chrono::minutes(14)));
    EXPECT_FALSE(limiter.Blocked("bea", t0));
    // The first failure leaves the window at 15 minutes: two remain.
    EXPECT_FALSE(limiter.Blocked("ada", t0 + std::chrono::minutes(15)));
    // Failures at minutes 1, 2 and 15 are now inside the window, which makes three again and
    // blocks the name.
    limiter.Failure("ada", t0 + std::chrono::minutes(15));
    EXPECT_TRUE(limiter.Blocked("ada", t0 + std::chrono::minutes(15)));
    limiter.Clear("ada");
    EXPECT_FALSE(limiter.Blocked("ada", t0 + std::chrono::minutes(15)));
}

}  // namespace
}  // namespace server_test

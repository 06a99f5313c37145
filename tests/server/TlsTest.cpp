/*
 * Runs the account server over TLS and connects to it with httplib's client, with plain HTTP and
 * with the game's own HttpClient. One self-signed certificate is made for the whole suite by the
 * openssl command, which must be on the path; each test then gets a fresh database and a fresh
 * server that uses it.
 */
#include <cstdlib>

#include "ServerFixture.h"
#include "engine/net/HttpClient.h"

namespace server_test {
namespace {

// A server with a certificate of its own for 127.0.0.1, made for the test.
class TlsTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::filesystem::temp_directory_path() / ("moltrax-tls-" + RandomName());
        std::filesystem::create_directories(dir_);
        // Our own fixed paths only go into the command.
        const std::string command =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
            (dir_ / "key.pem").string() + " -out " + (dir_ / "cert.pem").string() +
            " >/dev/null 2>&1";
        // The shell command returns 0 only if openssl succeeded; its output is discarded, so this
        // is the one sign of failure.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
    static std::string Cert() { return (dir_ / "cert.pem").string(); }

    static accounts::ServerConfig Config() {
        accounts::ServerConfig config;
        config.tlsCert = Cert();
        config.tlsKey = (dir_ / "key.pem").string();
        return config;
    }

    TestDatabase db{Backend::Sqlite};
    // Config() can read dir_ here because GoogleTest runs SetUpTestSuite before it constructs the
    // first fixture object.
    RunningServer server{db.url(), Config()};
    static inline std::filesystem::path dir_;
};

TEST_F(TlsTest, TheServerSpeaksHttpsWithItsCertificate) {
    httplib::SSLClient https("127.0.0.1", server.port());
    // A self-signed certificate is its own issuer, so the same file serves as the authority to
    // trust.
    https.set_ca_cert_path(Cert().c_str());
    https.enable_server_certificate_verification(true);
    auto res = https.Get("/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    httplib::Client plain("127.0.0.1", server.port());
    auto refused = plain.Get("/health");
    // Either a dropped connection or an error status will do; only a normal answer over plain HTTP
    // fails.
    EXPECT_TRUE(!refused || refused->status != 200);
}

TEST_F(TlsTest, TheGamesClientChecksTheCertificate) {
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/health";
    auto run = [](engine::net::HttpClient& client, const std::string& address) {
        auto transfer = client.Get(address);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The transfer advances through Pump, so the loop has to keep calling it. After 20 seconds
        // it gives up and returns the transfer with done still false.
        while (!transfer->done && std::chrono::steady_clock::now() < deadline) {
            client.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return transfer;
    };
    engine::net::HttpOptions trusting;
    trusting.caFile = Cert();
    engine::net::HttpClient withCa(trusting);
    auto ok = run(withCa, url);
    EXPECT_TRUE(ok->ok) << ok->error;
    EXPECT_EQ(ok->body, R"({"status":"ok"})");

    engine::net::HttpClient systemTrust;  // the system's authorities do not know it
    auto refused = run(systemTrust, url);
    // Checking done as well keeps a run that merely hit the deadline from passing as a refusal.
    EXPECT_TRUE(refused->done);
    EXPECT_FALSE(refused->ok);
}

}  // namespace
}  // namespace server_test

/*
 * Checks how ParseServerOptions turns argument lists into settings, and that it refuses bad ones
 * with a message.
 */
#include <gtest/gtest.h>

#include "ServerOptions.h"

namespace {

using accounts::ParseServerOptions;

TEST(ServerOptions, DefaultsAndEveryOption) {
    std::string error;
    auto none = ParseServerOptions({}, error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->config.host, "127.0.0.1");
    EXPECT_EQ(none->config.port, 8080);
    EXPECT_EQ(none->database, "sqlite:accounts.db");

    auto all = ParseServerOptions(
        {"--listen", "[::1]:9000", "--database", "postgresql://a@b/c", "--tls-cert", "c.pem",
         "--tls-key", "k.pem", "--outbox", "mail", "--hash-cost", "min", "--threads", "200"},
        error);
    ASSERT_TRUE(all) << error;
    // The brackets keep the colons of an IPv6 address apart from the one before the port, and are
    // not part of the host.
    EXPECT_EQ(all->config.host, "::1");
    EXPECT_EQ(all->config.port, 9000);
    EXPECT_EQ(all->database, "postgresql://a@b/c");
    EXPECT_EQ(all->config.tlsCert, "c.pem");
    EXPECT_EQ(all->config.tlsKey, "k.pem");
    EXPECT_EQ(all->outbox, "mail");
    EXPECT_EQ(all->config.hashCost, accounts::HashCost::Minimum);
    EXPECT_EQ(all->config.threads, 200);

    // This list is kept by hand, so a new option must be added here to have its usage text
    // checked.
    for (const char* option : {"--listen", "--database", "--tls-cert", "--tls-key", "--outbox",
                               "--hash-cost", "--threads"})
        EXPECT_NE(accounts::ServerUsage().find(option), std::string::npos) << option;
}

TEST(ServerOptions, BadCommandLinesAreRefused) {
    // One fault per line, among them an unknown option, a missing value, and port 70000, above the
    // limit of 65535.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "1"},         {"--listen"},
        {"--listen", "8080"},    {"--listen", "host:http"},
        {"--listen", "h:70000"}, {"--hash-cost", "none"},
        {"--threads", "0"},
    };
    for (const auto& args : bad) {
        // A fresh string for each case, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParseServerOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

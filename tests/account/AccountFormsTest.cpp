/*
 * Tests the rules that account forms and settings apply before a request goes out, with no scene
 * or server. Tables of addresses run through both email patterns and the server-address check, and
 * the login and register forms are asked which field they would complain about first. The last
 * test covers how form fields are encoded and how Post turns down plain http to another machine.
 * The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "account/AccountConfig.h"
#include "account/AccountForms.h"
#include "account/EmailPatterns.h"
#include "engine/net/HttpClient.h"

namespace {

TEST(EmailPatterns, ThePagePatternAndValidationsPattern) {
    const struct {
        const char* address;
        bool page, validation;
    } cases[] = {
        {"ada@example.org", true, true},
        {"Ada.Miner-1@mail.example.co", true, true},
        {"ada@example", false, false},        // no dot after the at sign
        {"ada@example.museum", false, true},  // five letters: the page wants two to four
        {"ada@[10.0.0.1]", true, false},
        {"ada@example.org\n", true, true},  // one final newline, as on the phone
        {"ada@example.org\n\n", false, false},
        {"ADA@EXAMPLE.ORG", true, true},  // the second pattern ignores case
        {"ada+mine@example.org", false, true},
        {"ada@@example.org", false, false},
        {"", false, false},
        {" ada@example.org", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EmailPatterns::MatchesPagePattern(c.address), c.page) << c.address;
        EXPECT_EQ(EmailPatterns::MatchesValidationPattern(c.address), c.validation) << c.address;
    }
    // A long text neither crashes nor hangs the matcher.
    EXPECT_FALSE(EmailPatterns::MatchesPagePattern(std::string(40000, 'a') + "@"));
}

TEST(AccountForms, TheFirstProblemNamesItsField) {
    EXPECT_EQ(AccountForms::LoginWarning("", ""), "account_warn_insert_username");
    EXPECT_EQ(AccountForms::LoginWarning("", "secret"), "account_warn_insert_username");
    EXPECT_EQ(AccountForms::LoginWarning("ada", ""), "account_warn_insert_password");
    EXPECT_EQ(AccountForms::LoginWarning(" ", " "), "");  // blanks count as filled

    using Fields = std::array<std::string, 5>;
    EXPECT_EQ(AccountForms::RegisterWarning({"", "Miner", "ada", "ada@example.org", ""}),
              "account_warn_insert_first_name");
    EXPECT_EQ(AccountForms::RegisterWarning(Fields{"Ada", "Miner", "ada", "", ""}),
              "account_warn_insert_email");
    EXPECT_EQ(AccountForms::RegisterWarning(Fields{"Ada", "Miner", "ada", "x@y.z", ""}),
              "account_warn_insert_password_register");
    EXPECT_EQ(AccountForms::RegisterWarning(Fields{"Ada", "Miner", "ada", "ada@example", "p"}),
              "account_warn_invalid_email");
    EXPECT_EQ(AccountForms::RegisterWarning(Fields{"Ada", "Miner", "ada", "ada@ex.org", "p"}), "");
}

TEST(AccountConfig, AddressesMustBeHttpsOrThisMachine) {
    const struct {
        const char* address;
        bool ok;
    } cases[] = {
        {"https://accounts.example.org/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},
        {"http://[::1]:9000/", true},
        {"http://accounts.example.org/", false},
        {"http://127.0.0.1.evil.org/", false},
        {"http://user@127.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"https://has space/", false},
    };
    for (const auto& c : cases) {
        // Each address in the table ends with a slash, so the health address built from it is well
        // formed and a refusal comes from the address itself, not from a missing slash.
        const std::string json = std::string(R"({"serverAddress": ")") + c.address +
                                 R"(", "connectivityAddress": ")" + c.address + "health\"}";
        std::string error;
        EXPECT_EQ(AccountConfig::Parse(json, "account.json", &error).has_value(), c.ok)
            << c.address << " " << error;
        AccountConfig config;
        EXPECT_EQ(config.UseServer(c.address, &error), c.ok) << c.address;
    }
    std::string error;
    // Parse refuses a server address without its final slash, while UseServer below adds the slash
    // itself and then appends health for the connectivity address.
    EXPECT_FALSE(AccountConfig::Parse(
        R"({"serverAddress": "https://a.org", "connectivityAddress": "https://a.org/health"})",
        "account.json", &error));
    EXPECT_NE(error.find("slash"), std::string::npos) << error;
    AccountConfig config;
    ASSERT_TRUE(config.UseServer("http://127.0.0.1:4000", &error));
    EXPECT_EQ(config.serverAddress, "http://127.0.0.1:4000/");
    EXPECT_EQ(config.connectivityAddress, "http://127.0.0.1:4000/health");
}

TEST(HttpClient, FormsAreEncodedInTheirOrder) {
    // A space becomes %20 and a literal plus %2B. The & and = inside a value are escaped too, or
    // a&b=c would read as a second field.
    EXPECT_EQ(engine::net::HttpClient::Encode({{"username", "a&b=c"}, {"password", "p w+%"}}),
              "username=a%26b%3Dc&password=p%20w%2B%25");
    engine::net::HttpClient client;
    // Plain http to another host is turned down within the call: the reply is already done, with
    // no waiting, and no request is left running.
    auto refused = client.Post("http://accounts.example.org/login/users", {{"a", "b"}});
    EXPECT_TRUE(refused->done);
    EXPECT_FALSE(refused->ok);
    EXPECT_EQ(client.running(), 0u);
}

}  // namespace

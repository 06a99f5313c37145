/*
 * Feeds reply texts straight to the service's dispatcher and checks what each does to the login
 * data, the saved money and the page lines. The scene is the shipped one, but its address points
 * where no server answers, so a change can only come from the reply handed in. OnDeserialize
 * finishes its work within the call, which is why results are read without stepping frames. The
 * login data and the page selector are static, so a test that handles several replies has to set
 * or clear them in between.
 */
#include "AccountFixture.h"
#include "account/GamePlayLogin.h"
#include "account/PlayerLoginData.h"
#include "account/RegisterData.h"
#include "account/WebServiceManagement.h"
#include "engine/Log.h"
#include "persistence/PrefKeys.h"

namespace {

// The reply handlers on their own: the shipped scene, pointed at a port where
// nothing listens, with replies handed straight to the dispatcher.
class WebServiceReplyTest : public AccountFixture {
  protected:
    // Build(nullptr) keeps the configured address, so it must be replaced before the scene is
    // built.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(assets_->account.UseServer("http://127.0.0.1:9/", &error)) << error;
        Build(nullptr);
        RunFor(0.1);
    }
    WebServiceManagement& service() { return *WebServiceManagement::instance; }
    // Takes a pointer to one of the menu's text members, so a single helper reads the login,
    // register and forgotten-password lines.
    std::string MenuLine(RegisterData::TextRef RegisterData::*line) {
        return (RegisterData::instance->*line)->text;
    }
};

// The rows fail in different ways: not JSON, not an object, a missing ResultCode, user_id, coins
// or Message, an id with a trailing letter, a fractional coin count, and an id beyond a 32-bit
// integer. A bad field rejects the whole reply, so no part of it is applied.
TEST_F(WebServiceReplyTest, AReplyThatIsNotJsonOrLacksAFieldIsLoggedAndChangesNothing) {
    prefs_.SetInt(PrefKeys::SaveMoney.key, 500);
    const char* const replies[] = {
        "<html>502 Bad Gateway</html>",
        "[1, 2]",
        R"({"Message": "no result"})",
        R"({"ResultCode": 1, "username": "ada", "coins": 3})",
        R"({"ResultCode": 1, "user_id": "7x", "username": "ada", "coins": 3})",
        R"({"ResultCode": 1, "user_id": 7, "username": "ada", "coins": 1.5})",
        R"({"ResultCode": 1, "user_id": 7, "username": "ada"})",
        R"({"ResultCode": 1, "user_id": 99999999999, "username": "ada", "coins": 3})",
        R"({"ResultCode": 0})",
    };
    for (const char* reply : replies) {
        // A fresh capture for each reply, so an earlier row's log line cannot satisfy the check.
        engine::log::Capture log;
        service().OnDeserialize(reply, WebserviceAction::Login);
        EXPECT_TRUE(log.Contains("account service: login:")) << reply;
        EXPECT_FALSE(PlayerLoginData::isLogin) << reply;
        EXPECT_EQ(PlayerLoginData::playerID, 0) << reply;
        EXPECT_EQ(prefs_.GetInt(PrefKeys::SaveMoney.key), 500) << reply;
        EXPECT_EQ(MenuLine(&RegisterData::loginWarnTxt), "") << reply;
    }
}

// The code is compared as text, not as a number: 1 and "1" succeed, while 1.0, "01" and "1 " count
// as refusals and show the message. The id and coins are given as strings here and are still read
// as numbers.
TEST_F(WebServiceReplyTest, SuccessIsAResultCodeWhoseTextIsOne) {
    const struct {
        const char* code;
        bool success;
    } cases[] = {{"1", true},    {"\"1\"", true}, {"\"01\"", false}, {"2", false},
                 {"1.0", false}, {"true", false}, {"\"1 \"", false}};
    for (const auto& c : cases) {
        // A success leaves the player logged in as 42 and a refusal leaves its message, so both
        // are cleared before the next row.
        PlayerLoginData::Reset();
        RegisterData::instance->ClearLoginData();
        const std::string reply =
            std::string(R"({"ResultCode": )") + c.code +
            R"(, "Message": "Refused", "user_id": "42", "username": "ada", "coins": "7"})";
        service().OnDeserialize(reply, WebserviceAction::Login);
        EXPECT_EQ(PlayerLoginData::isLogin, c.success) << c.code;
        EXPECT_EQ(PlayerLoginData::playerID, c.success ? 42 : 0) << c.code;
        EXPECT_EQ(MenuLine(&RegisterData::loginWarnTxt), c.success ? "" : "Refused") << c.code;
    }
}

TEST_F(WebServiceReplyTest, TheAccountsCoinsJoinTheMoneyOnlyBeforeTheyWereMerged) {
    const char* reply = R"({"ResultCode": 1, "user_id": 3, "username": "ada", "coins": "120"})";
    prefs_.SetInt(PrefKeys::SaveMoney.key, 500);
    prefs_.SetInt(PrefKeys::newGameInstall.key, 1);
    service().OnDeserialize(reply, WebserviceAction::Login);
    // With the flag at 1 the reply's 120 coins only become the account total. With the flag at 0
    // below, 500 + 120 = 620 goes into both the money and the total.
    EXPECT_EQ(prefs_.GetInt(PrefKeys::SaveMoney.key), 500);
    EXPECT_EQ(PlayerLoginData::totalCoins, 120);

    prefs_.SetInt(PrefKeys::newGameInstall.key, 0);
    service().OnDeserialize(reply, WebserviceAction::Login);
    EXPECT_EQ(prefs_.GetInt(PrefKeys::SaveMoney.key), 620);
    EXPECT_EQ(PlayerLoginData::totalCoins, 620);
    EXPECT_EQ(prefs_.GetInt(PrefKeys::newGameInstall.key), 0);  // the next save sets it
}

TEST_F(WebServiceReplyTest, RefusalsAndForgottenPasswordMessagesLandOnThePageThatAsked) {
    // The selector decides where a registration refusal is shown: 1 is the in-game page, 0 the
    // menu.
    WebServiceManagement::loginOrRegisterPageClick = 1;
    service().OnDeserialize(R"({"ResultCode": 0, "Message": "Taken <color=#ff0000ff>!</color>"})",
                            WebserviceAction::Registeration);
    const engine::ui::Text& game = *GamePlayLogin::instance->registerWarnTxt.get();
    EXPECT_EQ(game.text, "Taken <color=#ff0000ff>!</color>");
    EXPECT_FALSE(game.richText);  // the service's text is shown, never read as markup
    EXPECT_EQ(MenuLine(&RegisterData::registerWarnTxt), "");

    WebServiceManagement::loginOrRegisterPageClick = 0;
    service().OnDeserialize(R"({"ResultCode": 0, "Message": "Menu"})",
                            WebserviceAction::Registeration);
    EXPECT_EQ(MenuLine(&RegisterData::registerWarnTxt), "Menu");

    // A forgotten-password reply shows its message for either result code, unlike a login, where a
    // success leaves the line empty.
    for (const char* code : {"0", "1"}) {
        service().OnDeserialize(
            std::string(R"({"ResultCode": )") + code + R"(, "Message": "Sent )" + code + "\"}",
            WebserviceAction::ForgotPassword);
        EXPECT_EQ(MenuLine(&RegisterData::forgotWarnTxt), std::string("Sent ") + code);
    }
}

TEST_F(WebServiceReplyTest, CoinRequestsWaitForALoginAndTheConnection) {
    engine::log::Capture log;
    service().DeductCoin(10, 1);
    service().AddCoin(10, 2);  // logged out: the game is saved instead (none yet: logged)
    EXPECT_TRUE(service().webserviceData.empty());
    EXPECT_FALSE(service().isLock);
    // Logged in but offline (nothing listens here): still nothing is sent.
    PlayerLoginData::isLogin = true;
    // The login is faked by setting the statics, so the only thing still holding the coin requests
    // back is the connectivity flag.
    PlayerLoginData::playerID = 5;
    service().DeductCoin(10, 1);
    service().AddCoin(10, 2);
    EXPECT_TRUE(service().webserviceData.empty());
}

}  // namespace

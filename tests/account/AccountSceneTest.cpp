/*
 * Plays the account pages of the shipped game against a live account server: registering, logging
 * in and out, coin requests, refusals, the in-game login and the loss of the connection. A test
 * clicks and types as a player would, then steps frames until the service is idle, and only then
 * reads the results from the static login data, the prefs and the page texts. Requests pass
 * through one queue with a lock, so being idle means that each reply asked for so far has been
 * handled. Setup must first see the connectivity flag set, because the pages send nothing without
 * it.
 */
#include <fstream>
#include <sstream>

#include "AccountFixture.h"
#include "account/CheckInter.h"
#include "account/GamePlayLogin.h"
#include "account/PlayerLoginData.h"
#include "account/RegisterData.h"
#include "account/WebServiceManagement.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "persistence/PrefKeys.h"

namespace {

// False for an object that no longer exists as well as for a hidden one. A hidden parent counts
// too, so a control on a closed panel is not shown.
bool Shown(engine::ObjectId id) {
    const engine::GameObject* g = RegisterData::instance->scene().Find(id);
    return g && g->activeInHierarchy();
}

// An empty reference gives a readable placeholder, so a comparison fails with a message instead of
// dereferencing null.
std::string Line(const engine::ui::ComponentRef<engine::ui::Text>& text) {
    return text ? text->text : std::string("<missing>");
}

class AccountSceneTest : public AccountFixture {
  protected:
    void SetUp() override {
        // The server's address has to be in the configuration before the scene is built, which
        // Build takes care of.
        Build(&server);
        RunFor(7);  // the mine is built behind the loading screen
        // The flag is set by a real reply, so this waits in real time, unlike the fake seconds of
        // RunFor above.
        ASSERT_TRUE(RunUntil([] { return CheckInter::instance->internetAvailabelStatus; }));
    }
    // Holds when no request has the lock and none is queued. It says nothing about success, so
    // callers check the outcome themselves.
    bool Idle() const {
        const WebServiceManagement* s = WebServiceManagement::instance;
        return !s->isLock && s->webserviceData.empty();
    }
    void RegisterThroughTheMenu(const std::string& user) {
        Click("AccountClick");
        Click("OpenRegisterClick");
        Type("register_firstName", "Ada");
        Type("register_lastName", "Miner");
        Type("register_userName", user);
        Type("register_email", user + "@example.org");
        Type("register_password", "pickaxe1");
        Click("RegisterClick");
        ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    }
    // Starts at the login button, so the account page must already be open; logging out leaves it
    // open.
    void LoginThroughTheMenu(const std::string& user, const std::string& password) {
        Click("OpenLoginClick");
        Type("loginUserName", user);
        Type("loginPassword", password);
        Click("LoginClick");
        ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    }
    int Get(const PrefKey& key) { return prefs_.GetInt(key.key); }

    // Built after the base fixture and destroyed before the fixture's destructor body runs, so the
    // server stops while the scene still exists.
    ServerProcess server;
};

TEST_F(AccountSceneTest, RegistrationLogOutAndLoginThroughTheMenuMergeTheAccountsCoinsOnce) {
    // The player's own money, which stays at 500 until a login merges the account's coins. The
    // account goes from 0 to 120 and down to 100; the refused 1000 leaves it there, so the merge
    // gives 500 + 100 = 600.
    prefs_.SetInt(PrefKeys::SaveMoney.key, 500);
    RegisterThroughTheMenu("ada");
    ASSERT_TRUE(PlayerLoginData::isLogin) << Line(RegisterData::instance->registerWarnTxt);
    EXPECT_EQ(PlayerLoginData::pUserName, "ada");
    EXPECT_GT(PlayerLoginData::playerID, 0);
    EXPECT_EQ(Get(PrefKeys::newGameInstall), 1);
    EXPECT_EQ(Get(PrefKeys::isSync), 1);
    RegisterData& menu = *RegisterData::instance;
    EXPECT_TRUE(Shown(menu.mainPanelObj));
    EXPECT_FALSE(Shown(menu.registerPanelObj));
    EXPECT_TRUE(Shown(menu.logOutBtnObj));
    EXPECT_FALSE(Shown(menu.logInBtnObj));
    EXPECT_EQ(Line(menu.userName), "User name : ada");

    // Coins through the service: added, taken, and a take past the balance refused.
    WebServiceManagement& service = *WebServiceManagement::instance;
    service.AddCoin(120, 2);
    service.DeductCoin(20, 3);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_EQ(PlayerLoginData::totalCoins, 120);  // the addition's reply; a deduction keeps it
    service.DeductCoin(1000, 3);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_TRUE(Shown(menu.noInternetPopUp));
    Click("CloseNoInternetClick");

    Click("LogOutClick");
    EXPECT_FALSE(PlayerLoginData::isLogin);
    EXPECT_EQ(PlayerLoginData::playerID, 0);
    EXPECT_EQ(PlayerLoginData::pUserName, "");
    EXPECT_EQ(Get(PrefKeys::SaveMoney), 500);
    EXPECT_EQ(prefs_.GetString(PrefKeys::UserNameLogin.key), "");
    // Logged out, a coin addition sends nothing.
    service.AddCoin(50, 2);
    // Checked without stepping a frame, so a queued request would still be visible here.
    EXPECT_TRUE(Idle());

    // A new game forgets the merge: the next login adds the account's 100 coins.
    prefs_.SetInt(PrefKeys::newGameInstall.key, 0);
    LoginThroughTheMenu("ada", "pickaxe1");
    ASSERT_TRUE(PlayerLoginData::isLogin) << Line(menu.loginWarnTxt);
    EXPECT_EQ(Get(PrefKeys::SaveMoney), 600);
    EXPECT_EQ(PlayerLoginData::totalCoins, 600);
    EXPECT_EQ(prefs_.GetString(PrefKeys::UserNameLogin.key), "ada");
    EXPECT_FALSE(Shown(menu.loginPanelObj));
    EXPECT_TRUE(Shown(menu.mainPanelObj));

    // Once merged, a login leaves the money alone.
    Click("LogOutClick");
    // A login does not set this flag itself, so the test marks the coins as merged by hand.
    prefs_.SetInt(PrefKeys::newGameInstall.key, 1);
    LoginThroughTheMenu("ada", "pickaxe1");
    EXPECT_EQ(Get(PrefKeys::SaveMoney), 600);
    // The account still holds its 100 coins: the earlier merge copied them into the player's money
    // without taking them from the server.
    EXPECT_EQ(PlayerLoginData::totalCoins, 100);
}

TEST_F(AccountSceneTest, RequestsAreSentOneAtATimeInTheOrderAsked) {
    RegisterThroughTheMenu("bea");
    Click("LogOutClick");
    WebServiceManagement& service = *WebServiceManagement::instance;
    // A wrong password, then the right one, in the same frame.
    service.LoginUser("bea", "wrongpass", 0);
    service.LoginUser("bea", "pickaxe1", 0);
    EXPECT_TRUE(service.isLock);
    // The request that holds the lock stays in the queue while it is under way, so both are
    // counted.
    EXPECT_EQ(service.webserviceData.size(), 2u);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    // In the other order the refusal would have come last and stayed on the page.
    EXPECT_TRUE(PlayerLoginData::isLogin);
    // The successful login also clears the warning left by the refusal before it.
    EXPECT_EQ(Line(RegisterData::instance->loginWarnTxt), "");
}

TEST_F(AccountSceneTest, TheMenuChecksFieldsBeforeSendingAndShowsTheServicesRefusal) {
    Click("AccountClick");
    Click("OpenLoginClick");
    Click("LoginClick");
    RegisterData& menu = *RegisterData::instance;
    // The field checks answer within the click, so no frames are needed before reading the line.
    EXPECT_EQ(Line(menu.loginWarnTxt), "*insert username");
    Type("loginUserName", "nobody");
    Click("LoginClick");
    EXPECT_EQ(Line(menu.loginWarnTxt), "*insert your password");
    Type("loginPassword", "whatever1");
    Click("LoginClick");
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_EQ(Line(menu.loginWarnTxt), "Wrong username or password");
    EXPECT_FALSE(PlayerLoginData::isLogin);

    // The forgotten-password page: the same answer for any address, and a
    // mail only for an account's.
    Click("OpenForgotClick");
    Click("ForgotPwdClick");
    EXPECT_EQ(Line(menu.forgotWarnTxt), "*Insert email address");
    Type("forgotEmail", "nobody@example");
    Click("ForgotPwdClick");
    EXPECT_EQ(Line(menu.forgotWarnTxt), "*Invalid email address");
    Type("forgotEmail", "nobody@example.org");
    Click("ForgotPwdClick");
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_EQ(Line(menu.forgotWarnTxt),
              "If an account uses this email address, a reset mail is on its way");
    // The page's answer does not tell whether the address has an account; only the empty outbox
    // shows that no mail was written.
    EXPECT_TRUE(std::filesystem::is_empty(server.outbox()));
}

TEST_F(AccountSceneTest, TheInGamePagesLogInFromThePauseMenu) {
    RegisterThroughTheMenu("cyd");
    Click("LogOutClick");
    Click("CloseAccountClick");
    Click("NewGameClick");
    // RunFor counts unscaled time, so the waits here also pass once the pause menu has stopped the
    // scaled clock.
    RunFor(9);
    Click("SkipTutorial");
    RunFor(1);
    Click("PauseClick");
    RunFor(0.5);
    Click("GameOpenLoginClick");
    GamePlayLogin& game = *GamePlayLogin::instance;
    Type("gameLoginUserName", "cyd");
    Type("gameLoginPassword", "pickaxe1");
    Click("GameLoginClick");
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_TRUE(PlayerLoginData::isLogin) << Line(game.loginWarnTxt);
    const engine::GameObject* panel = game.scene().Find(game.LoginPanelObj);
    EXPECT_FALSE(panel->activeInHierarchy());
    RunFor(0.1);
    // Reads the button's own switch, because a hidden parent would make activeInHierarchy false
    // even if the button had been left on. The frames above give the page time to update it.
    EXPECT_FALSE(game.scene().Find(game.openLoginBtnObj)->activeSelf());
}

TEST_F(AccountSceneTest, AnErrorStatusClearsTheConnectivityFlag) {
    // The server is up and replies, yet an error status counts as no connection, just like no
    // reply at all.
    CheckInter::instance->testAddress = server.url() + "no/such/path";  // answers 404
    EXPECT_TRUE(RunUntil([] { return !CheckInter::instance->internetAvailabelStatus; }));
}

TEST_F(AccountSceneTest, WithTheServerDownTheFlagClearsAndThePagesShowTheNoInternetPopUp) {
    EXPECT_EQ(server.Stop(), 0);  // SIGTERM ends the server cleanly
    ASSERT_TRUE(RunUntil([] { return !CheckInter::instance->internetAvailabelStatus; }));
    Click("AccountClick");
    Click("OpenLoginClick");
    Type("loginUserName", "ada");
    Type("loginPassword", "pickaxe1");
    Click("LoginClick");
    EXPECT_TRUE(Shown(RegisterData::instance->noInternetPopUp));
    // The page looks at the connectivity flag before it asks for anything, so the click queues no
    // request.
    EXPECT_TRUE(Idle());
    // A request already asked for fails, is logged, and changes nothing.
    engine::log::Capture log;
    // Calling the service directly skips the page's check, so this request really goes out and
    // fails.
    WebServiceManagement::instance->LoginUser("ada", "pickaxe1", 0);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_TRUE(log.Contains("account service: login:")) << log.text();
    EXPECT_FALSE(PlayerLoginData::isLogin);
    EXPECT_FALSE(Shown(WebServiceManagement::instance->loadingAnimation));
    // The failure is logged without the password that was sent.
    EXPECT_EQ(log.text().find("pickaxe1"), std::string::npos);
}

}  // namespace

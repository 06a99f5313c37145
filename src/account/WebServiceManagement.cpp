/*
 * Sends the account and coin requests and applies their replies. Each public request method fills
 * a form and queues it through WebserviceData; a single routine, guarded by isLock, posts the
 * entries one after another and passes each body to OnDeserialize. That method checks the reply in
 * full before it changes anything, then updates PlayerLoginData, the preferences and the page that
 * asked. The page number waits in loginOrRegisterPageClick until the reply: 0 means the menu's
 * pages, anything else the in-game ones. Transfer errors and malformed replies end in Failed.
 */
#include "account/WebServiceManagement.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "account/AccountText.h"
#include "account/CheckInter.h"
#include "account/GamePlayLogin.h"
#include "account/PlayerLoginData.h"
#include "account/RegisterData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Text.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"

WebServiceManagement* WebServiceManagement::instance = nullptr;

namespace {

using nlohmann::json;

// The coins figure the game sends when it creates an account: the stored-coin
// figure of the save, which starts at -1 and which nothing changes.
constexpr int kTotalStoreCoin = -1;

// With no default case a compiler can warn when a new action lacks a name; the return after the
// switch covers values outside the enumeration.
const char* ActionName(WebserviceAction action) {
    switch (action) {
        case WebserviceAction::Registeration:
            return "registration";
        case WebserviceAction::Login:
            return "login";
        case WebserviceAction::ForgotPassword:
            return "forgotten password";
        case WebserviceAction::AddManageCoins:
            return "coin addition";
        case WebserviceAction::DeductManageCoins:
            return "coin deduction";
    }
    return "request";
}

// "ResultCode" counts as success exactly when its text form is "1": the
// number 1 or the text "1" (not "01", not 1.0, not 2).
std::optional<bool> Success(const json& reply) {
    auto it = reply.find("ResultCode");
    // No value is kept apart from false: a missing code is a malformed reply, while false is a
    // refusal by the service.
    if (it == reply.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>() == "1";
    if (it->is_number_integer()) return it->get<long long>() == 1;
    // Any other kind of value, such as true or null, is present but counts as a refusal.
    return false;
}

// An integer given as a JSON number or as decimal text, within int.
std::optional<int> Integer(const json& reply, const char* key) {
    auto it = reply.find(key);
    if (it == reply.end()) return std::nullopt;
    if (it->is_number_integer()) {
        long long v = it->get<long long>();
        // Checked before the cast, which would otherwise change the value: 3000000000 yields no
        // value, not a negative number.
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    // A number with a fraction part, even 12.0, ends here too, being neither an integer nor text.
    if (!it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number: "12" and "-5" pass, "12a" stops early at the letter, "
    // 12" and "+5" do not parse, and "3000000000" is out of range.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// A value of another kind is treated like a missing one; it is not converted to text.
std::optional<std::string> Text(const json& reply, const char* key) {
    auto it = reply.find(key);
    if (it == reply.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void Show(const engine::ui::ComponentRef<engine::ui::Text>& line, const std::string& text) {
    AccountText::ShowPlain(line, text);
}

RegisterData* MenuPages() { return engine::Needed(RegisterData::instance); }

GamePlayLogin* GamePages() { return engine::Needed(GamePlayLogin::instance); }

bool Online() {
    const CheckInter* connection = engine::Needed(CheckInter::instance);
    return connection && connection->internetAvailabelStatus;
}

}  // namespace

void WebServiceManagement::Awake() { engine::ClaimInstance(instance, this); }

void WebServiceManagement::Start() {
    // The options are read here, so they must be set before Start, and requests need the client
    // this creates.
    http_ = std::make_unique<engine::net::HttpClient>(httpOptions);
}

void WebServiceManagement::OnDestroy() { engine::ReleaseInstance(instance, this); }

void WebServiceManagement::RegisterUser(const std::string& firstName, const std::string& lastName,
                                        const std::string& userName,
                                        const std::string& emailAddress,
                                        const std::string& passWord, int pageClickNo) {
    // Kept in a member because the reply handler has no other way to learn which page asked.
    loginOrRegisterPageClick = pageClickNo;
    LoadingAnimationManage(true);
    // Every value travels as text, so the coins figure goes out as "-1". The form is built afresh
    // for each request because the previous one was moved into the queue.
    form = {{"firstname", firstName}, {"lastname", lastName},
            {"username", userName},   {"email", emailAddress},
            {"password", passWord},   {"coins", std::to_string(kTotalStoreCoin)}};
    WebserviceData(serverAddress + "register/users", WebserviceAction::Registeration,
                   std::move(form));
}

void WebServiceManagement::LoginUser(const std::string& userName, const std::string& passWord,
                                     int pageClickNo) {
    loginOrRegisterPageClick = pageClickNo;
    LoadingAnimationManage(true);
    form = {{"username", userName}, {"password", passWord}};
    WebserviceData(serverAddress + "login/users", WebserviceAction::Login, std::move(form));
}

// Queued as a Login action, so its reply is handled exactly like that of a login by password and
// must carry the same fields, "coins" included.
void WebServiceManagement::SocialLoginUser(const std::string& socialId,
                                           const std::string& firstName,
                                           const std::string& lastName, const std::string& userName,
                                           const std::string& emailAddress, int pageClickNo) {
    loginOrRegisterPageClick = pageClickNo;
    LoadingAnimationManage(true);
    form = {{"facebook_id", socialId}, {"firstname", firstName},
            {"lastname", lastName},    {"username", userName},
            {"email", emailAddress},   {"coins", std::to_string(kTotalStoreCoin)}};
    WebserviceData(serverAddress + "login/facebook", WebserviceAction::Login, std::move(form));
}

// Takes no page number, as only the menu has a forgotten-password page.
void WebServiceManagement::ForgotPassword(const std::string& emailId) {
    LoadingAnimationManage(true);
    form = {{"email", emailId}};
    WebserviceData(serverAddress + "login/forgot_password", WebserviceAction::ForgotPassword,
                   std::move(form));
}

void WebServiceManagement::AddCoin(int addcoin, int typeIndex) {
    // With no request there will be no reply to trigger the save, so the game is saved right away.
    // Otherwise the save waits for the successful reply.
    if (!PlayerLoginData::isLogin || !Online()) {
        SaveAndLoadData::SaveGame();
        return;
    }
    addCoinType = typeIndex;
    // Only this type raises the loading picture, yet the reply hides it for every type, which does
    // nothing if it was not showing.
    if (typeIndex == 2) GamePlayLoadImageManage(true);
    form = {{"user_id", std::to_string(PlayerLoginData::playerID)},
            {"coins", std::to_string(addcoin)},
            {"type", std::to_string(typeIndex)},
            {"session", session_}};
    WebserviceData(serverAddress + "coins/add", WebserviceAction::AddManageCoins, std::move(form));
}

void WebServiceManagement::DeductCoin(int addcoin, int index) {
    // Without a login or a connection nothing is sent, and nothing is saved either, unlike in
    // AddCoin.
    if (!PlayerLoginData::isLogin || !Online()) return;
    buyShopIndex = index;
    GamePlayLoadImageManage(true);
    form = {{"user_id", std::to_string(PlayerLoginData::playerID)},
            {"coins", std::to_string(addcoin)},
            {"session", session_}};
    WebserviceData(serverAddress + "coins/deduct", WebserviceAction::DeductManageCoins,
                   std::move(form));
}

void WebServiceManagement::WebserviceData(const std::string& webserviceLinks,
                                          WebserviceAction action, engine::net::Form formData) {
    webserviceData.push_back({webserviceLinks, action, std::move(formData)});
    // The routine in flight sends the rest of the queue after its reply.
    if (!isLock) StartRoutine("WebserviceCalled", WebserviceCalled());
}

engine::Routine WebServiceManagement::WebserviceCalled() {
    // Only one request is in flight at a time: a routine that finds the lock taken ends at once,
    // and the entry is sent by the routine that holds it. The queue is looked at again after each
    // reply, so entries added meanwhile are picked up in order.
    while (!isLock && !webserviceData.empty()) {
        isLock = true;
        const WebserviceSchema& entry = webserviceData.front();
        transfer_ = http_->Post(entry.webserviceLink, entry.form);
        // The transfer advances only through Pump, so the condition has to call it each time it is
        // tested; without that, done would not be reached.
        co_await engine::WaitUntil{[this] {
            http_->Pump();
            return transfer_->done;
        }};
        if (transfer_->ok) {
            // The entry stays at the front until its reply is handled, because its action is still
            // needed after the wait. Removing it and releasing the lock therefore come last, and a
            // request queued by the handler joins the end of the queue.
            OnDeserialize(transfer_->body, webserviceData.front().actionEvents);
        } else {
            Failed(std::string(ActionName(webserviceData.front().actionEvents)) + ": " +
                   transfer_->error);
        }
        transfer_.reset();
        webserviceData.pop_front();
        isLock = false;
    }
}

// The common end of every failed request. It is not told which of the two loading pictures was up,
// so it hides both. The reason goes to the log, not to the pages.
void WebServiceManagement::Failed(const std::string& why) {
    engine::log::Warning("account service: " + why);
    LoadingAnimationManage(false);
    GamePlayLoadImageManage(false);
}

void WebServiceManagement::LoadingAnimationManage(bool value) {
    if (engine::GameObject* g = scene().Find(loadingAnimation)) g->SetActive(value);
}

void WebServiceManagement::GamePlayLoadImageManage(bool value) {
    if (engine::GameObject* g = scene().Find(gamePlayLoadingAnimation)) g->SetActive(value);
}

void WebServiceManagement::OnDeserialize(const std::string& text, WebserviceAction action) {
    // The false turns off exceptions: malformed text gives a discarded value, which the next check
    // catches together with arrays and bare values.
    const json reply = json::parse(text, nullptr, false);
    const std::string what = ActionName(action);
    if (reply.is_discarded() || !reply.is_object()) {
        return Failed(what + ": the reply is not a JSON object");
    }
    const std::optional<bool> success = Success(reply);
    if (!success) return Failed(what + ": the reply has no \"ResultCode\"");
    const std::optional<std::string> message = Text(reply, "Message");
    auto& prefs = engine::prefs();

    switch (action) {
        case WebserviceAction::Registeration:
        case WebserviceAction::Login: {
            const bool login = action == WebserviceAction::Login;
            const std::optional<int> id = Integer(reply, "user_id");
            const std::optional<std::string> name = Text(reply, "username");
            const std::optional<int> coins = Integer(reply, "coins");
            // Everything the success path dereferences is required here, before any state changes,
            // so a faulty reply leaves the current login as it was. A registration may omit
            // "coins", because only the login path reads the figure.
            if (*success && (!id || !name || (login && !coins))) {
                return Failed(what +
                              ": the reply lacks \"user_id\", \"username\" or \"coins\", "
                              "or one is not an integer");
            }
            // A refusal consists of its message; without one there would be nothing to show.
            if (!*success && !message) return Failed(what + ": the reply has no \"Message\"");
            // The early returns above need no such call, since Failed hides the picture itself.
            LoadingAnimationManage(false);
            const bool inGame = loginOrRegisterPageClick != 0;
            if (!*success) {
                if (inGame) {
                    if (GamePlayLogin* pages = GamePages()) {
                        if (login) {
                            Show(pages->loginWarnTxt, *message);
                        } else {
                            pages->RegisterFailedMessage(*message);
                        }
                    }
                } else if (RegisterData* pages = MenuPages()) {
                    // The line is chosen by action, so a refused login never writes on the
                    // registration page.
                    Show(login ? pages->loginWarnTxt : pages->registerWarnTxt, *message);
                }
                return;
            }
            // Set before any page is called, because UsernameDisplay reads the name from here.
            PlayerLoginData::playerID = *id;
            PlayerLoginData::pUserName = *name;
            PlayerLoginData::isLogin = true;
            // Replaced at each login or registration, so that no earlier account's session
            // lingers; the coin requests send it along.
            session_ = Text(reply, "session").value_or("");
            prefs.SetInt(PrefKeys::isSync.key, 1);
            if (!login) {
                if (inGame) {
                    if (GamePlayLogin* pages = GamePages()) pages->RegisterSuccess();
                } else if (RegisterData* pages = MenuPages()) {
                    pages->RegisterSucess();
                }
                // With this flag at 1, later logins skip the merging of coins below: a player who
                // registered here keeps the local money as it is.
                prefs.SetInt(PrefKeys::newGameInstall.key, 1);
                // The menu's name line is updated even when the registration came from the in-game
                // pages.
                if (RegisterData* pages = MenuPages()) pages->UsernameDisplay();
                return;
            }
            PlayerLoginData::totalCoins = *coins;
            if (prefs.GetInt(PrefKeys::newGameInstall.key) == 0) {
                // The account's coins join the local money once per installation.
                const long long merged =
                    static_cast<long long>(*coins) + prefs.GetInt(PrefKeys::SaveMoney.key);
                // The sum is taken in long long because two int values can overflow, then clamped
                // to 0 and the int maximum. An account with 250 and a local 100 give 350, which
                // goes to both the preference and totalCoins; -1 and 0 give 0.
                const int money = static_cast<int>(std::clamp<long long>(merged, 0, INT32_MAX));
                prefs.SetInt(PrefKeys::SaveMoney.key, money);
                PlayerLoginData::totalCoins = money;
                // Only an in-game login asks GuiManage to refresh its coins.
                if (loginOrRegisterPageClick == 1) {
                    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->UpdateCoins();
                }
            }
            if (RegisterData* pages = MenuPages()) pages->UsernameDisplay();
            if (inGame) {
                if (GamePlayLogin* pages = GamePages()) pages->LoginSuccess();
            } else if (RegisterData* pages = MenuPages()) {
                pages->RedirectOnMenuScreen();
            }
            return;
        }
        case WebserviceAction::ForgotPassword:
            // The message is shown whether the service accepted or refused the address, so here it
            // is required in both cases.
            if (!message) return Failed(what + ": the reply has no \"Message\"");
            LoadingAnimationManage(false);
            if (RegisterData* pages = MenuPages()) Show(pages->forgotWarnTxt, *message);
            return;
        case WebserviceAction::AddManageCoins:
        case WebserviceAction::DeductManageCoins: {
            const bool add = action == WebserviceAction::AddManageCoins;
            const std::optional<int> coins = Integer(reply, "coins");
            // Only an accepted addition uses the figure, so a deduction or a refusal may come
            // without it.
            if (add && *success && !coins) {
                return Failed(what + ": the reply lacks an integer \"coins\"");
            }
            GamePlayLoadImageManage(false);
            // A refusal is a valid reply, hence an Info entry here and not Failed; its message is
            // optional and appears only in the log, while the player sees the pop-up.
            if (!*success) {
                engine::log::Info("account service: " + what + " refused: " + message.value_or(""));
                if (RegisterData* pages = MenuPages()) {
                    if (engine::GameObject* g = scene().Find(pages->noInternetPopUp))
                        g->SetActive(true);
                }
                return;
            }
            if (add) {
                // The service's total replaces the local figure instead of being added to it, and
                // it is set first because the save reads it.
                PlayerLoginData::totalCoins = *coins;
                SaveAndLoadData::SaveGame();
            }
            return;
        }
    }
}

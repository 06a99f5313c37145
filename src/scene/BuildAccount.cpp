/*
 * Builds the account screens and the objects behind them, and lets a script read their state.
 * BuildAccount creates the connectivity check and the web service, then MenuPages puts the
 * RegisterData pages under the menu panel and GamePages puts the GamePlayLogin pages on a canvas
 * of their own. The small helpers at the top make the panels, fields and buttons; a button finds
 * its owner through the owner's static instance when pressed. Both page owners stay inactive until
 * their references are filled in. AddAccountDumpFields reads the same ids and references back.
 */
#include "scene/BuildAccount.h"

#include <string>
#include <vector>

#include "account/CheckInter.h"
#include "account/GamePlayLogin.h"
#include "account/PlayerLoginData.h"
#include "account/RegisterData.h"
#include "account/WebServiceManagement.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/UiSkin.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

/// Above the playing screen's pop-ups, under the menu's loading overlay.
constexpr int kAccountSortingOrder = 35;

// Two fields fit side by side in a 980 panel: 40 to 480 and 500 to 940, with 40 left at the right
// edge.
constexpr float kFieldW = 440, kFieldH = 52;

// A full-screen shade that takes every press, with a framed panel at its
// centre; both hidden unless `shown`. Returns the panel's transform.
Transform& Page(Transform& parent, const std::string& name, Vec2 size, GameObject*& shade,
                bool shown = false) {
    // The panel is a child of the shade, so switching the shade on or off takes the whole page
    // with it. That is why callers keep the shade's id and not the panel's.
    Image& dim = CreateImage(parent, name, {0, 0}, {0, 0, 0, 0.72f});
    RectOf(dim.gameObject())->StretchToParent();
    Image& panel = SlicedPanel(CreateImage(dim.transform(), "Panel", size, kWhite));
    dim.gameObject().SetActive(shown);
    shade = &dim.gameObject();
    return panel.transform();
}

Text& Title(Transform& panel, const std::string& term, float width) {
    // As wide as the panel and placed at x 0, so the centred text sits in the panel's middle. It
    // ends at y 82, and page content starts below that.
    Text& t = Label(panel, "Title", term, 40, {width, 60}, Text::Align::MiddleCenter, kGold);
    t.bold = true;
    return PlaceTopLeft(t, 0, 22);
}

// A warning line: a term of the game, or the service's own message.
Text& WarnLine(Transform& panel, float width, float y) {
    Text& t = Label(panel, "WarnTxt", "", 22, {width - 60, 56}, Text::Align::MiddleCenter,
                    {1.f, 0.55f, 0.45f, 1});
    // The line can carry a message from the service, so markup in it must show as plain characters
    // and not be interpreted.
    t.richText = false;
    return PlaceTopLeft(t, 30, y);
}

InputField& Field(Transform& panel, const std::string& name, const std::string& hintTerm, float x,
                  float y, InputField::ContentType type = InputField::ContentType::Standard) {
    InputField& field = CreateInputField(panel, name, "", {kFieldW, kFieldH}, type);
    // Passwords may have 128 characters, every other field 64.
    field.characterLimit = type == InputField::ContentType::Password ? 128 : 64;
    // The hint is created empty and gets its text from the term, through a LocalizedText on the
    // placeholder object.
    if (Graphic* hint = field.placeholder.get()) {
        hint->gameObject().AddComponent<LocalizedText>().setTerm(hintTerm);
    }
    return PlaceTopLeft(field, x, y);
}

template <class Owner, class F>
Button& Action(Transform& parent, const std::string& name, const std::string& term,
               const std::string& handler, Vec2 size, F op) {
    Button& b = SkinnedButton(parent, name, term, handler, size, 28);
    // The owner is looked up at each press and not captured, so a button can be built before its
    // owner is active, and a press without an owner does nothing more. `handler` is only a name
    // handed to the button; `op` is what runs, as with "LogOutClick", which calls
    // RegisterData::LogOut.
    b.onClick.AddListener([op] {
        if (Owner* owner = engine::Needed(Owner::instance)) (owner->*op)();
    });
    return b;
}

template <class Owner, class F>
Button& Close(Transform& panel, const std::string& name, const std::string& handler, F op) {
    Button& b = CornerCloseButton(panel, name, handler);
    // Same late lookup of the owner as in Action.
    b.onClick.AddListener([op] {
        if (Owner* owner = engine::Needed(Owner::instance)) (owner->*op)();
    });
    return b;
}

// The pop-up telling the player that the account service cannot be reached.
template <class Owner, class F>
GameObject& NoInternet(Transform& parent, const std::string& handler, F close) {
    GameObject* shade = nullptr;
    Transform& p = Page(parent, "noInternetPopUp", {560, 280}, shade);
    Title(p, "account_no_internet_title", 560);
    Text& body =
        Label(p, "Body", "account_no_internet", 24, {500, 90}, Text::Align::MiddleCenter, kInk);
    PlaceTopLeft(body, 30, 86);
    // Centred: 180 + 200 + 180 makes the panel's 560.
    PlaceTopLeft(Action<Owner>(p, "OkButton", "account_ok", handler, {200, 64}, close), 180, 192);
    return *shade;
}

GameObject& Busy(Transform& parent, const std::string& name) {
    // Hidden at first and without any button, so the player can't close it; whoever holds the
    // returned object's id has to show and hide it. While shown, its shade keeps presses from the
    // pages below.
    GameObject* shade = nullptr;
    Transform& p = Page(parent, name, {360, 120}, shade);
    Text& wait =
        Label(p, "Wait", "account_please_wait", 32, {360, 120}, Text::Align::MiddleCenter, kGold);
    wait.bold = true;
    PlaceTopLeft(wait, 0, 0);
    return *shade;
}

// Object name and hint term of each field. RegisterFields picks the content type by position, 3
// for the email and 4 for the password, and fills registerField in this order, so moving a row
// means changing those indexes as well.
const char* const kRegisterFields[5][2] = {{"firstName", "account_first_name"},
                                           {"lastName", "account_last_name"},
                                           {"userName", "account_username"},
                                           {"email", "account_email"},
                                           {"password", "account_password"}};

// The five registration fields in two columns and the warning line under them.
template <class Pages>
void RegisterFields(Transform& p, Pages& pages, float top, const std::string& prefix) {
    for (int i = 0; i < 5; ++i) {
        // Even indexes go left and odd ones right, and i / 2 is an integer division that gives the
        // row. With top 100 the password, index 4, lands at x 40, y 100 + 2 * 68 = 236.
        const float x = i % 2 == 0 ? 40 : 500, y = top + (i / 2) * 68.f;
        auto type = i == 3   ? InputField::ContentType::EmailAddress
                    : i == 4 ? InputField::ContentType::Password
                             : InputField::ContentType::Standard;
        // The prefix keeps the two registration forms apart by name: "register_email" in the menu,
        // "gameRegister_email" in the game.
        pages.registerField.push_back(
            &Field(p, prefix + kRegisterFields[i][0], kRegisterFields[i][1], x, y, type));
    }
    // One row height below the last field, less 6: with top 100 that is y 298, 10 under the
    // password field's lower edge at 288.
    pages.registerWarnTxt = &WarnLine(p, 980, top + 3 * 68.f - 6);
}

void MenuPages(engine::Scene& scene, GameObject& menuPanel) {
    Transform& root = menuPanel.transform();
    GameObject& owner = scene.CreateObject("RegisterData", &root);
    owner.SetActive(false);  // until every page it refers to exists
    RegisterData& pages = owner.AddComponent<RegisterData>();

    Button& account = Action<RegisterData>(root, "accountButton", "account_button", "AccountClick",
                                           {340, 64}, &RegisterData::AccountClick);
    PlaceTopLeft(account, 220, 488);

    // The main account panel: who is logged in, and the way in or out.
    GameObject* shade = nullptr;
    Transform& main = Page(root, "accountMainPanel", {600, 380}, shade);
    // `shade` is used again for each page, so its id has to be taken before the next call of Page
    // overwrites the pointer.
    pages.mainPanelObj = shade->id();
    Title(main, "account_title", 600);
    Text& name = Readout(main, "userName", "", 28, {540, 48}, Text::Align::MiddleCenter, kInk);
    // A player's name is free text; tags in it are shown as typed.
    name.richText = false;
    pages.userName = &PlaceTopLeft(name, 30, 96);
    // Logged out: why an account is worth having, and the two ways in.
    GameObject& loggedOut = CreateGroup(main, "logInBtnObj", {600, 184});
    PlaceTopLeft(loggedOut, 0, 146);
    Text& why = Label(loggedOut.transform(), "Why", "account_why", 22, {540, 70},
                      Text::Align::MiddleCenter, kDimInk);
    PlaceTopLeft(why, 30, 0);
    PlaceTopLeft(Action<RegisterData>(loggedOut.transform(), "openLoginButton", "account_log_in",
                                      "OpenLoginClick", {250, 72}, &RegisterData::OpenLoginClick),
                 40, 104);
    PlaceTopLeft(
        Action<RegisterData>(loggedOut.transform(), "openRegisterButton", "account_register",
                             "OpenRegisterClick", {250, 72}, &RegisterData::OpenRegisterClick),
        310, 104);
    pages.logInBtnObj = loggedOut.id();
    // Lies at y 250 to 322, within the logged-out group's 146 to 330, so the two are alternatives
    // and RegisterData gets the id of both to switch between them.
    Button& logOut = Action<RegisterData>(main, "logOutBtnObj", "account_log_out", "LogOutClick",
                                          {300, 72}, &RegisterData::LogOut);
    PlaceTopLeft(logOut, 150, 250);
    pages.logOutBtnObj = logOut.gameObject().id();
    Close<RegisterData>(main, "closeButton", "CloseAccountClick", &RegisterData::CloseAccountClick);

    // The login page.
    Transform& login = Page(root, "loginPanelObj", {600, 470}, shade);
    pages.loginPanelObj = shade->id();
    // Put on the panel and not on the shade, so that what is set on the group affects the login
    // controls and leaves the shade as it is.
    pages.loginCanvasGroup = &login.gameObject().AddComponent<CanvasGroup>();
    Title(login, "account_log_in", 600);
    // The order is fixed: loginField[0] is the user name and loginField[1] the password.
    pages.loginField.push_back(&Field(login, "loginUserName", "account_username", 80, 100));
    pages.loginField.push_back(&Field(login, "loginPassword", "account_password", 80, 168,
                                      InputField::ContentType::Password));
    pages.loginWarnTxt = &WarnLine(login, 600, 228);
    PlaceTopLeft(Action<RegisterData>(login, "loginButton", "account_log_in", "LoginClick",
                                      {300, 72}, &RegisterData::LoginClick),
                 150, 290);
    PlaceTopLeft(Action<RegisterData>(login, "forgotButton", "account_forgot", "OpenForgotClick",
                                      {440, 56}, &RegisterData::OpenForgotClick),
                 80, 380);
    Close<RegisterData>(login, "backButton", "BackClick", &RegisterData::BackClick);

    // The registration page.
    Transform& reg = Page(root, "registerPanelObj", {980, 440}, shade);
    pages.registerPanelObj = shade->id();
    Title(reg, "account_register", 980);
    RegisterFields(reg, pages, 100, "register_");
    PlaceTopLeft(Action<RegisterData>(reg, "registerButton", "account_register", "RegisterClick",
                                      {300, 72}, &RegisterData::RegisterClick),
                 340, 346);
    Close<RegisterData>(reg, "backButton", "BackClick", &RegisterData::BackClick);

    // The forgotten-password page.
    Transform& forgot = Page(root, "forgotPanelObj", {600, 380}, shade);
    pages.forgotPanelObj = shade->id();
    Title(forgot, "account_forgot_title", 600);
    Text& hint = Label(forgot, "Hint", "account_forgot_hint", 22, {540, 60},
                       Text::Align::MiddleCenter, kDimInk);
    PlaceTopLeft(hint, 30, 86);
    // A list with a single entry, so that the email is forgotPwdField[0].
    pages.forgotPwdField.push_back(&Field(forgot, "forgotEmail", "account_email", 80, 156,
                                          InputField::ContentType::EmailAddress));
    pages.forgotWarnTxt = &WarnLine(forgot, 600, 214);
    PlaceTopLeft(Action<RegisterData>(forgot, "sendButton", "account_send", "ForgotPwdClick",
                                      {300, 72}, &RegisterData::ForgotPwdClick),
                 150, 282);
    Close<RegisterData>(forgot, "backButton", "BackClick", &RegisterData::BackClick);

    pages.noInternetPopUp =
        NoInternet<RegisterData>(root, "CloseNoInternetClick", &RegisterData::CloseNoInternetClick)
            .id();
    // All ids and references are set by now, so the component can become active without meeting an
    // empty one.
    owner.SetActive(true);
}

void GamePages(engine::Scene& scene, Transform& canvas, GameObject& pausePopUp) {
    GameObject& owner = scene.CreateObject("GamePlayLogin", &canvas);
    // Kept inactive while the pages are built, as in MenuPages.
    owner.SetActive(false);
    GamePlayLogin& pages = owner.AddComponent<GamePlayLogin>();

    // The pause menu grows a row for the way in.
    Transform& pausePanel = *pausePopUp.transform().GetChild(0);
    // The pause pop-up must be built before this runs, with its panel as first child, because that
    // panel is resized here.
    RectTransform* rt = RectOf(pausePanel.gameObject());
    // 92 is the button's 72 and a gap of 20. The height is read again below after this growth: a
    // panel 300 high becomes 392, and the button goes to y 280, leaving 40 under it.
    rt->sizeDelta.y += 92;
    Button& open =
        Action<GamePlayLogin>(pausePanel, "accountButton", "account_log_in", "GameOpenLoginClick",
                              {320, 72}, &GamePlayLogin::OpenLoginClick);
    PlaceTopLeft(open, (rt->sizeDelta.x - 320) / 2, rt->sizeDelta.y - 112);
    pages.openLoginBtnObj = open.gameObject().id();

    GameObject* shade = nullptr;
    Transform& panel = Page(canvas, "LoginPanelObj", {980, 470}, shade);
    pages.LoginPanelObj = shade->id();
    Close<GamePlayLogin>(panel, "closeButton", "GameCloseLoginClick",
                         &GamePlayLogin::CloseLoginClick);

    // Login and registration are two groups of the same size at the same place in one panel, under
    // one shade and one close button, so only one of them may be active at a time.
    GameObject& login = CreateGroup(panel, "loginPageObj", {980, 470});
    PlaceTopLeft(login, 0, 0);
    Transform& l = login.transform();
    Title(l, "account_log_in", 980);
    Text& why = Label(l, "Why", "account_why", 22, {700, 56}, Text::Align::MiddleCenter, kDimInk);
    PlaceTopLeft(why, 140, 82);
    // (980 - 440) / 2 = 270 centres the fields.
    pages.loginField.push_back(&Field(l, "gameLoginUserName", "account_username", 270, 146));
    pages.loginField.push_back(&Field(l, "gameLoginPassword", "account_password", 270, 212,
                                      InputField::ContentType::Password));
    pages.loginWarnTxt = &WarnLine(l, 980, 270);
    // The two buttons span 170 to 470 and 510 to 810, which leaves 170 on either side.
    PlaceTopLeft(Action<GamePlayLogin>(l, "loginButton", "account_log_in", "GameLoginClick",
                                       {300, 72}, &GamePlayLogin::LoginClick),
                 170, 340);
    PlaceTopLeft(
        Action<GamePlayLogin>(l, "toRegisterButton", "account_register", "GameShowRegisterClick",
                              {300, 72}, &GamePlayLogin::ShowRegisterPageClick),
        510, 340);
    pages.loginPageObj = login.id();

    GameObject& reg = CreateGroup(panel, "registerPageObj", {980, 470});
    PlaceTopLeft(reg, 0, 0);
    Transform& r = reg.transform();
    Title(r, "account_register", 980);
    RegisterFields(r, pages, 100, "gameRegister_");
    PlaceTopLeft(Action<GamePlayLogin>(r, "registerButton", "account_register", "GameRegisterClick",
                                       {300, 72}, &GamePlayLogin::RegisterClick),
                 170, 360);
    PlaceTopLeft(Action<GamePlayLogin>(r, "toLoginButton", "account_log_in", "GameShowLoginClick",
                                       {300, 72}, &GamePlayLogin::ShowLoginPageClick),
                 510, 360);
    pages.registerPageObj = reg.id();
    // The panel therefore opens on the login page the first time.
    reg.SetActive(false);

    pages.noInternetPopUp = NoInternet<GamePlayLogin>(canvas, "GameCloseNoInternetClick",
                                                      &GamePlayLogin::CloseNoInternetClick)
                                .id();
    owner.SetActive(true);
}

}  // namespace

// The menu panel and the pause pop-up must exist already, since pages and buttons are added to
// them. The service is created before the canvas that holds its waiting pages, so those two ids
// are filled in last.
void BuildAccount(engine::Scene& scene, const AccountConfig& config, GameObject& menuPanel,
                  GameObject& pausePopUp) {
    WebServiceManagement::loginOrRegisterPageClick = 0;  // a new scene starts from the menu
    CheckInter& check = scene.CreateObject("CheckInter").AddComponent<CheckInter>();
    check.testAddress = config.connectivityAddress;
    // The check and the service have separate HTTP options, so the certificate file is given to
    // both.
    check.httpOptions.caFile = config.caFile;

    WebServiceManagement& service =
        scene.CreateObject("WebServiceManagement").AddComponent<WebServiceManagement>();
    service.serverAddress = config.serverAddress;
    service.httpOptions.caFile = config.caFile;

    MenuPages(scene, menuPanel);

    // The in-game pages need a canvas of their own because they must show while the menu panel,
    // parent of the other pages, is hidden.
    Canvas& canvas = skin::ScreenCanvas(scene, "AccountCanvas", kAccountSortingOrder);
    GamePages(scene, canvas.transform(), pausePopUp);
    service.loadingAnimation = Busy(canvas.transform(), "loadingAnimation").id();
    service.gamePlayLoadingAnimation = Busy(canvas.transform(), "gamePlayLoadingAnimation").id();
}

namespace {

bool Active(engine::ObjectId id, const engine::Component* owner) {
    // A missing owner answers false before `id` is looked at, so callers may pass an empty id
    // along with a null owner.
    if (!owner) return false;
    const GameObject* g = owner->scene().Find(id);
    // Asks for the whole chain of parents: a page left on under a hidden menu counts as closed.
    return g && g->activeInHierarchy();
}

std::string WarnText(const engine::ui::ComponentRef<Text>& line) {
    const Text* t = line.get();
    // A line that is not on screen gives an empty string, so an old warning on a closed page is
    // not reported.
    return t && t->gameObject().activeInHierarchy() ? t->text : std::string();
}

}  // namespace

// The lambdas capture nothing and fetch the instances each time they run, so the fields follow
// whichever scene is loaded at that moment.
void AddAccountDumpFields(engine::ScriptRunner& script) {
    script.AddDumpField("online", [] {
        const CheckInter* check = engine::Needed(CheckInter::instance);
        return check && check->internetAvailabelStatus;
    });
    script.AddDumpField("loggedIn", [] { return PlayerLoginData::isLogin; });
    script.AddDumpField("accountName", [] { return PlayerLoginData::pUserName; });
    script.AddDumpField("accountCoins", [] { return PlayerLoginData::totalCoins; });
    // The return type is spelled out because the branches return string literals and nullptr, from
    // which no common type can be deduced.
    script.AddDumpField("accountPage", []() -> nlohmann::json {
        const RegisterData* m = engine::Needed(RegisterData::instance);
        const GamePlayLogin* g = engine::Needed(GamePlayLogin::instance);
        // Tested first, since the pop-up can be open over another page and is then the one that
        // counts.
        if (Active(m ? m->noInternetPopUp : engine::ObjectId{}, m) ||
            Active(g ? g->noInternetPopUp : engine::ObjectId{}, g))
            return "noInternet";
        if (m) {
            // The forms come before the main panel, so a form is reported even if the main panel
            // is still active beneath it.
            if (Active(m->loginPanelObj, m)) return "login";
            if (Active(m->registerPanelObj, m)) return "register";
            if (Active(m->forgotPanelObj, m)) return "forgot";
            if (Active(m->mainPanelObj, m)) return "account";
        }
        if (g && Active(g->LoginPanelObj, g)) {
            // The panel is open here; unless the registration page is active, it counts as the
            // login page.
            return Active(g->registerPageObj, g) ? "gameRegister" : "gameLogin";
        }
        // No account page is open: the field becomes JSON null.
        return nullptr;
    });
    script.AddDumpField("accountWarning", [] {
        std::string out;
        if (const RegisterData* m = engine::Needed(RegisterData::instance)) {
            for (const auto* line : {&m->loginWarnTxt, &m->registerWarnTxt, &m->forgotWarnTxt}) {
                // The first visible, non-empty line wins, in the order login, registration,
                // forgotten password and then the in-game lines, so at most one warning is
                // returned.
                if (out.empty()) out = WarnText(*line);
            }
        }
        if (const GamePlayLogin* g = engine::Needed(GamePlayLogin::instance)) {
            for (const auto* line : {&g->loginWarnTxt, &g->registerWarnTxt}) {
                if (out.empty()) out = WarnText(*line);
            }
        }
        return out;
    });
}

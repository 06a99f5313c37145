#include "scene/BuildOutreach.h"

#include <nlohmann/json.hpp>
#include <string>

#include "account/RegisterData.h"
#include "ads/Custom_Sharing.h"
#include "art/Sprites.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"
#include "frontend/MenuScreen.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"

namespace {

using engine::GameObject;
using engine::Transform;
using namespace engine::ui;

constexpr engine::Vec2 kBannerHidden{0, 1050};

void LoginFromBanner() {
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->DisableLoginMessage();
    if (RegisterData* pages = engine::Needed(RegisterData::instance)) pages->OpenLoginClick();
}

// On the menu, where the mine is first built: a plate in the lower left
// corner, clear of the menu's buttons, over the menu and under its account
// pages; it goes with the menu when a game starts. The whole screen's holder
// is what slides.
void LoginBanner(const MenuScreen& menu, GuiManage& gui) {
    Transform& root = menu.band->transform();
    GameObject& holder = CreateGroup(root, "loginMessageObj", {0, 0});
    for (Transform* child : root.children()) {
        if (child->gameObject().name() == "shareButton")
            holder.transform().SetSiblingIndex(child->GetSiblingIndex() + 1);
    }
    RectOf(holder)->StretchToParent();
    RectOf(holder)->anchoredPosition = kBannerHidden;
    gui.loginMessageObj = holder.id();

    Image& plate =
        skin::SlicedPanel(skin::Picture(holder.transform(), "loginBannerPlate", {}, {720, 128}));
    plate.raycastTarget = true;  // presses on the plate stay on the plate
    RectTransform* rt = RectOf(plate.gameObject());
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {36, 24};
    Transform& p = plate.transform();
    Image& coin = skin::Picture(p, "loginBannerCoin", "icon/coin", {56, 56});
    PlaceTopLeft(coin, 24, 36);
    Text& title = skin::Label(p, "loginBannerTitle", "login_banner_title", 24, {380, 34},
                              Text::Align::MiddleLeft, skin::kGold);
    title.bold = true;
    PlaceTopLeft(title, 96, 12);
    Text& text = skin::Label(p, "loginBannerText", "login_banner_text", 17, {356, 72},
                             Text::Align::UpperLeft, skin::kInk);
    PlaceTopLeft(text, 96, 48);
    Button& login = skin::SkinnedButton(p, "loginBannerButton", "account_log_in",
                                        "LoginMessageLoginClick", {196, 60}, 22);
    PlaceTopLeft(login, 466, 52);
    login.onClick.AddListener(LoginFromBanner);
    Button& close = skin::CornerCloseButton(p, "loginBannerClose", "DisableLoginMessage");
    close.onClick.AddListener([] {
        if (AudioManager* a = engine::Needed(AudioManager::instance)) a->CloseClickSound();
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->DisableLoginMessage();
    });
}

// At the foot of the pause menu's settings.
void SupportMailButton(GuiManage& gui) {
    GameObject* settings = nullptr;
    for (Transform* child : gui.scene().Find(gui.pausePopUp)->transform().children())
        if (child->gameObject().name() == "pauseSettings") settings = &child->gameObject();
    if (!settings) {
        engine::log::Error("BuildOutreach: no pause settings for the support mail button");
        return;
    }
    Button& mail = skin::SkinnedButton(settings->transform(), "supportMailButton",
                                       "support_mail_button", "MailOpen", {280, 48}, 20);
    RectTransform* rt = RectOf(mail.gameObject());
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, 12};
    mail.onClick.AddListener([] {
        if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->MailOpen();
    });
}

// Draws `picture` twice its size with its top-left corner at (x, y) of `card`.
void Blit(engine::Image& card, const engine::Image& picture, int x, int y) {
    for (int py = 0; py < picture.height * 2; ++py) {
        for (int px = 0; px < picture.width * 2; ++px) {
            const int cx = x + px, cy = y + py;
            if (cx < 0 || cy < 0 || cx >= card.width || cy >= card.height) continue;
            const std::uint8_t* src = picture.pixel(px / 2, py / 2);
            std::uint8_t* dst = card.pixel(cx, cy);
            const int a = src[3];
            for (int c = 0; c < 3; ++c)
                dst[c] = static_cast<std::uint8_t>((src[c] * a + dst[c] * (255 - a)) / 255);
        }
    }
}

// The picture a share carries: the fully upgraded vehicle on the surface,
// under the sky, as the game draws them.
engine::Image SharePicture() {
    constexpr int kWidth = 512, kHeight = 320, kGround = 236;
    engine::Image card(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const float t = static_cast<float>(y) / kHeight;
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* px = card.pixel(x, y);
            const bool grass = y >= kGround && y < kGround + 12, earth = y >= kGround + 12;
            px[0] = grass ? 86 : earth ? 122 : static_cast<std::uint8_t>(96 + 60 * t);
            px[1] = grass ? 170 : earth ? 84 : static_cast<std::uint8_t>(150 + 50 * t);
            px[2] = grass ? 64 : earth ? 48 : static_cast<std::uint8_t>(222 + 20 * t);
            px[3] = 255;
        }
    }
    // The parts where the vehicle's rig puts them, in the body's pixels: the
    // drill behind the body at its nose, the two tyres in front in its arches.
    const int look = art::kVehicleLooks - 1;
    const engine::Image& body = art::VehicleBody(look);
    const int x = 48, y = kGround - 196;  // the tyres stand on the grass
    Blit(card, art::VehicleDrill(look, 0), x + 2 * 144, y + 2 * 36);
    Blit(card, body, x, y);
    for (int tyreX : {26, 96}) Blit(card, art::VehicleTyre(look), x + 2 * tyreX, y + 2 * 62);
    return card;
}

// Beside the menu's Account button.
void ShareButton(engine::Scene& scene, const AdsConfig& config, const MenuScreen& menu) {
    auto& sharing = scene.CreateObject("Custom_Sharing").AddComponent<Custom_Sharing>();
    sharing.storePage = config.storePage;
    sharing.iconShare = SharePicture();
    Button& share = skin::SkinnedButton(menu.band->transform(), "shareButton", "share_button",
                                        "Share", {180, 64}, 26);
    PlaceTopLeft(share, 576, 488);
    // In the menu's row of buttons, under the account pages that open over it.
    for (Transform* child : menu.band->transform().children()) {
        if (child->gameObject().name() == "accountButton")
            share.transform().SetSiblingIndex(child->GetSiblingIndex() + 1);
    }
    share.onClick.AddListener([] {
        if (Custom_Sharing* s = engine::Needed(Custom_Sharing::instance)) s->Share();
    });
}

}  // namespace

void BuildOutreach(engine::Scene& scene, const AdsConfig& config, const HudScreen& hud,
                   const MenuScreen& menu) {
    hud.gui->supportMail = config.supportMail;
    ShareButton(scene, config, menu);
    LoginBanner(menu, *hud.gui);
    SupportMailButton(*hud.gui);
}

void AddOutreachDumpFields(engine::ScriptRunner& script) {
    script.AddDumpField("loginBanner", [] {
        const GuiManage* gui = engine::Needed(GuiManage::instance);
        const GameObject* g = gui ? gui->scene().Find(gui->loginMessageObj) : nullptr;
        const RectTransform* rt = g ? RectOf(*g) : nullptr;
        return rt != nullptr && g->activeInHierarchy() &&
               rt->anchoredPosition == engine::Vec2{0, 0};
    });
    script.AddDumpField("clipboard", [] { return engine::clipboard().text(); });
}

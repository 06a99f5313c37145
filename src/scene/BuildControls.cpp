#include "scene/BuildControls.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/WorldButton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frontend/FullScreenAnim.h"
#include "frontend/SettingsRows.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "vehicle/PointerListener.h"
#include "vehicle/SmokeParicleEffect.h"
#include "vehicle/eMovementDirection.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

using D = eMovementDirection;

// [SECTION] the direction controls

constexpr float kButton = 112;  // a pad's arrow button, square
constexpr float kGap = 8;
// Clear of the screen's edges, and on the right of the item bar.
constexpr float kEdge = 28, kItemBarEdge = 124;

const Color kPadFace{0.10f, 0.09f, 0.12f, 0.62f};
// The touch areas are barely there: the mine must show through them.
const Color kZoneFace{1, 1, 1, 0.05f};
const Color kZoneHint{1, 1, 1, 0.55f};

const char* Handler(D d) {
    switch (d) {
        case D::Up:
            return "UpClick";
        case D::Down:
            return "DownClick";
        case D::Left:
            return "LeftClick";
        case D::Right:
            return "RightClick";
    }
    return "";
}

const char* Arrow(D d) {
    switch (d) {
        case D::Up:
            return "icon/arrow_up";
        case D::Down:
            return "icon/arrow_down";
        case D::Left:
            return "icon/arrow_left";
        case D::Right:
            return "icon/arrow_right";
    }
    return "";
}

// Anchors an element's pivot corner to the same corner of its parent:
// `corner` (0, 0) bottom left ... (1, 1) top right; `at` runs inward.
RectTransform& Anchor(GameObject& g, Vec2 corner, Vec2 at) {
    RectTransform* rt = RectOf(g);
    rt->anchorMin = rt->anchorMax = rt->pivot = corner;
    rt->anchoredPosition = {corner.x == 1 ? -at.x : at.x, corner.y == 1 ? -at.y : at.y};
    return *rt;
}

// A button driving `d` while held, with its arrow on it.
Button& DirectionButton(Transform& parent, D d, Vec2 size, Color face) {
    Button& b = CreateButton(parent, std::string(Handler(d)) + "Button", "", Handler(d), size);
    Image* plate = b.gameObject().GetComponent<Image>();
    plate->sprite = "ui/button";
    plate->type = Image::Type::Sliced;
    plate->color = face;
    b.gameObject().AddComponent<PointerListener>().Direction = d;
    return b;
}

Image& ArrowOn(Transform& parent, D d, Vec2 size, Color ink) {
    Image& arrow = Picture(parent, "arrow", Arrow(d), size);
    arrow.color = ink;
    arrow.preserveAspect = true;
    RectTransform* rt = RectOf(arrow.gameObject());
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    return arrow;
}

// One pad button at `at` from the pad's bottom-left corner.
void PadButton(Transform& pad, D d, Vec2 at) {
    Button& b = DirectionButton(pad, d, {kButton, kButton}, kPadFace);
    Anchor(b.gameObject(), {0, 0}, at);
    ArrowOn(b.transform(), d, {64, 64}, kWhite);
}

// A pad: a group at a bottom corner holding some of the four arrows.
GameObject& Pad(Transform& play, const std::string& name, Vec2 size, Vec2 corner, float edge) {
    GameObject& pad = CreateGroup(play, name, size);
    Anchor(pad, corner, {edge, kEdge});
    pad.SetActive(false);
    return pad;
}

constexpr float kStep = kButton + kGap;

// The standard cross, bottom left.
GameObject& CrossPad(Transform& play, const std::string& name) {
    GameObject& pad = Pad(play, name, {3 * kStep, 3 * kStep}, {0, 0}, kEdge);
    Transform& p = pad.transform();
    PadButton(p, D::Up, {kStep, 2 * kStep});
    PadButton(p, D::Left, {0, kStep});
    PadButton(p, D::Right, {2 * kStep, kStep});
    PadButton(p, D::Down, {kStep, 0});
    return pad;
}

// Up above down, at a bottom corner.
GameObject& UpDownPad(Transform& play, const std::string& name, Vec2 corner) {
    const float edge = corner.x == 1 ? kItemBarEdge : kEdge;
    GameObject& pad = Pad(play, name, {kButton, 2 * kStep}, corner, edge);
    PadButton(pad.transform(), D::Up, {0, kStep});
    PadButton(pad.transform(), D::Down, {0, 0});
    return pad;
}

// The two-thumb pad: left and right bottom left, up and down bottom right.
GameObject& ThumbPad(Transform& play, const std::string& name) {
    GameObject& pad = CreateGroup(play, name, {0, 0});
    RectOf(pad)->StretchToParent();
    GameObject& sideways = Pad(pad.transform(), "sideways", {2 * kStep, kButton}, {0, 0}, kEdge);
    sideways.SetActive(true);
    PadButton(sideways.transform(), D::Left, {0, 0});
    PadButton(sideways.transform(), D::Right, {kStep, 0});
    UpDownPad(pad.transform(), "upDown", {1, 0}).SetActive(true);
    pad.SetActive(false);
    return pad;
}

// A touch zone over part of the screen: `from` and `to` are its corners as
// fractions of the screen (lower left, upper right).
Button& Zone(Transform& area, D d, Vec2 from, Vec2 to) {
    Button& zone = DirectionButton(area, d, {0, 0}, kZoneFace);
    Image* face = zone.gameObject().GetComponent<Image>();
    face->sprite.clear();
    face->type = Image::Type::Simple;
    RectTransform* rt = RectOf(zone.gameObject());
    rt->anchorMin = from;
    rt->anchorMax = to;
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
    return zone;
}

// The full-screen area: four zones around the vehicle, which stands in the
// middle of the screen; the hints fade as it appears.
GameObject& FullScreenArea(Transform& play, GuiManage& gui) {
    GameObject& area = CreateGroup(play, "fullScreenControll", {0, 0});
    RectOf(area)->StretchToParent();
    area.AddComponent<engine::WorldButtonsFirst>();  // the osmium in the mine can still be tapped
    Transform& a = area.transform();
    constexpr float kThird = 1.f / 3, kTwoThirds = 2.f / 3;
    const struct {
        D d;
        Vec2 from, to;
    } zones[] = {{D::Up, {kThird, 0.5f}, {kTwoThirds, 1}},
                 {D::Down, {kThird, 0}, {kTwoThirds, 0.5f}},
                 {D::Left, {0, 0}, {kThird, 1}},
                 {D::Right, {kTwoThirds, 0}, {1, 1}}};
    auto& hints = area.AddComponent<FullScreenAnim>();
    std::size_t i = 0;
    for (const auto& z : zones) {
        Button& zone = Zone(a, z.d, z.from, z.to);
        if (z.d == D::Up) {
            // Play starts on the surface, where there is no up.
            zone.gameObject().GetComponent<Image>()->setEnabled(false);
            gui.top_fullBtn = zone.gameObject().id();
        }
        hints.pictures[i++] = ArrowOn(zone.transform(), z.d, {120, 120}, kZoneHint);
    }
    area.SetActive(false);
    gui.fullScreenControll = area.id();
    return area;
}

// The divided area: the screen's halves drive sideways.
GameObject& DividedArea(Transform& play, GuiManage& gui) {
    GameObject& area = CreateGroup(play, "divideScreenControll", {0, 0});
    RectOf(area)->StretchToParent();
    area.AddComponent<engine::WorldButtonsFirst>();
    Button& left = Zone(area.transform(), D::Left, {0, 0}, {0.5f, 1});
    ArrowOn(left.transform(), D::Left, {96, 96}, {1, 1, 1, 0.25f});
    Button& right = Zone(area.transform(), D::Right, {0.5f, 0}, {1, 1});
    ArrowOn(right.transform(), D::Right, {96, 96}, {1, 1, 1, 0.25f});
    area.SetActive(false);
    gui.divideScreenControll = area.id();
    return area;
}

void DirectionControls(Transform& play, GuiManage& gui) {
    // The areas go behind the gauges, buttons and item bar; the pads in front.
    DividedArea(play, gui).transform().SetAsFirstSibling();
    FullScreenArea(play, gui).transform().SetAsFirstSibling();
    gui.playerController = {CrossPad(play, "playerController0").id(),
                            ThumbPad(play, "playerController1").id()};
    gui.divideControllerSide = {UpDownPad(play, "divideControllerSide0", {1, 0}).id(),
                                UpDownPad(play, "divideControllerSide1", {0, 0}).id()};
}

// [SECTION] the pause menu's settings

constexpr float kPanelW = 480, kPanelH = 520;
constexpr SettingsLayout kSettingsLayout{
    .panelWidth = kPanelW, .rowStep = 58, .labelWidth = 310, .captionDrop = 0, .choicesDrop = 38};

void PauseSettings(GameObject& pausePopUp, GuiManage& gui) {
    // The buttons step left to make room.
    Transform& buttons = *pausePopUp.transform().GetChild(0);
    RectOf(buttons.gameObject())->anchoredPosition = {-(kPanelW / 2 + 12), 0};

    Image& panel = SlicedPanel(
        CreateImage(pausePopUp.transform(), "pauseSettings", {kPanelW, kPanelH}, kWhite));
    RectTransform* rt = RectOf(panel.gameObject());
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {440.f / 2 + 12, 0};
    Transform& p = panel.transform();
    Text& header =
        Label(p, "Header", "menu_settings", 34, {kPanelW, 60}, Text::Align::MiddleCenter, kGold);
    header.bold = true;
    PlaceTopLeft(header, 0, 10);

    BuildSettingsRows(p, gui, kSettingsLayout);
}

// [SECTION] the vehicle's exhaust

// Three grey puffs from the pipe on the vehicle's roof, behind the body. The
// holder is turned so that the puffs rise and drift back; it mirrors with the
// vehicle's pictures.
void Exhaust(engine::Scene& scene) {
    GameObject* look = scene.FindByName("vehicleLook");
    if (!look) return;
    constexpr float kUnitsPerPixel = 1.f / 50.f;
    GameObject& pipe = scene.CreateObject("exhaustSmoke", &look->transform());
    pipe.transform().setLocalPosition({-27 * kUnitsPerPixel, 46 * kUnitsPerPixel, 0});
    pipe.transform().setLocalEulerAngles({0, 0, 90});
    pipe.transform().setLocalScale({0.8f, 0.8f, 1});
    auto& smoke = pipe.AddComponent<SmokeParicleEffect>();
    const SpriteRenderer* body = look->GetComponent<SpriteRenderer>();
    for (std::size_t i = 0; i < smoke.smokes.size(); ++i) {
        GameObject& puff = scene.CreateObject("smoke" + std::to_string(i), &pipe.transform());
        puff.transform().setLocalScale({0.5f, 0.5f, 1});
        auto& sprite = puff.AddComponent<SpriteRenderer>();
        sprite.sprite = "fx/smoke_stone_2";
        sprite.size = {0.6f, 0.6f};
        sprite.color = {0.85f, 0.85f, 0.85f, 0.7f};
        sprite.sortingOrder = (body ? body->sortingOrder : 0) - 2;
        sprite.Refresh();
        smoke.smokes[i] = puff.id();
    }
}

}  // namespace

void BuildControls(engine::Scene& scene, const HudScreen& hud) {
    GuiManage& gui = *hud.gui;
    DirectionControls(hud.playPanel->transform(), gui);
    PauseSettings(*scene.Find(gui.pausePopUp), gui);
    Exhaust(scene);
}

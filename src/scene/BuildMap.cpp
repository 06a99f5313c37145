#include "scene/BuildMap.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTextures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldAnchor.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "scene/GameScene.h"
#include "vehicle/CameraPan.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridSpawner.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

// [SECTION] settings

// The minimap: a 4:3 picture, sized for the drawer at 1280 x 720.
constexpr const char* kMinimapTexture = "minimap";
constexpr Vec2 kMinimapPicture{264, 198};
// Its camera's size at zoom index 2, and one zoom step: from 8 units (about
// the game camera's view) to 20 (a quarter of the mine's width across).
constexpr float kMinimapSize = 16;
constexpr float kZoomStep = 4;
// The dots change as tiles are revealed and the camera rides with the
// vehicle: ten pictures a second are plenty for a map.
constexpr int kMinimapRedrawFrames = 3;

// The whole map: the screen's size, so it is drawn pixel for pixel.
constexpr const char* kWholeMapTexture = "wholeMap";
// Drawn at once when it is panned or zoomed; otherwise twice a second, for
// the vehicle's marker and the tiles it reveals.
constexpr int kWholeMapRedrawFrames = 15;
// It opens with the widest view over the surface base: the top of the view
// 15 units above the grass, the bottom of the view (zoomed fully out and
// down) just under the mine's last row of 500. Each zoom keeps those edges.
constexpr float kWholeMapStartSize = CameraPan::kMaxSize;
constexpr float kWholeMapMaxY = -15, kWholeMapMinY = -612;
// The drag speed at the widest view (its clamping range's top): a drag
// across the screen sweeps half the mine's depth... or its whole width.
constexpr float kWholeMapSpeed = 7;

// The minimap layer's sorting orders: rock and sky, the tiles' dots (0), the
// stations, the vehicle's marker on top.
constexpr int kRockOrder = -20, kSkyOrder = -19, kStationOrder = 5, kMarkerOrder = 10;
constexpr float kMarkerSize = 3.f;  // world units: over two tiles across
const Color kRock{0.09f, 0.07f, 0.10f, 1};
const Color kSky{0.42f, 0.62f, 0.86f, 1};
const Color kGrass{0.36f, 0.62f, 0.24f, 1};
constexpr float kSkyHeight = 80, kGrassHeight = 0.35f, kMargin = 80;  // world units

// The drawers. Their holder runs down the right edge, left of the two drawer
// buttons; a drawer's local x is its right edge from there (GuiManage's -42,
// -15 and 340). Out of the way at 340, neither shows any part.
constexpr float kButtonStrip = 56;  // the buttons' column at the right edge
constexpr float kDrawersTop = 92;   // under the money counter and the pause button
constexpr Vec2 kMinimapDrawer{280, 288};
constexpr float kTabSize = 48;
constexpr float kMinimapTabTop = 300, kItemsTabTop = 360;
const Color kSocket{0.02f, 0.02f, 0.05f, 0.55f};

// [SECTION] the minimap layer

engine::SpriteRenderer& MapSprite(GameObject& g, int layer, const std::string& sprite, Vec2 size,
                                  int order, bool resting) {
    g.layer = layer;
    auto& s = g.AddComponent<engine::SpriteRenderer>();
    s.sprite = sprite;
    s.size = size;
    s.sortingOrder = order;
    s.resting = resting;
    s.Refresh();
    return s;
}

void MapLayer(engine::Scene& scene, const MineConfig& mine) {
    const int layer = mine.tile.minimapLayer;
    const float d = mine.gridTileDistanceOffset;
    const float left = -d / 2 - kMargin, width = mine.GridCollumns * d + 2 * kMargin;
    const float groundTop = d / 2;  // the top edge of row 0
    const float bottom = -(mine.GridRows - 0.5f) * d - kMargin;

    GameObject& rock = scene.CreateObject("mapRock");
    rock.transform().setPosition({left + width / 2, (groundTop + bottom) / 2, 0});
    MapSprite(rock, layer, "", {width, groundTop - bottom}, kRockOrder, true).color = kRock;
    GameObject& sky = scene.CreateObject("mapSky");
    sky.transform().setPosition({left + width / 2, groundTop + kSkyHeight / 2, 0});
    MapSprite(sky, layer, "", {width, kSkyHeight}, kSkyOrder, true).color = kSky;
    GameObject& grass = scene.CreateObject("mapGrass", &sky.transform());
    grass.transform().setPosition({left + width / 2, groundTop + kGrassHeight / 2, 0});
    MapSprite(grass, layer, "", {width, kGrassHeight}, kSkyOrder, true).color = kGrass;

    // The stations as the surface shows them.
    for (const char* name : {"station/mission", "station/upgrade", "station/teleport",
                             "station/sell", "station/bazar"}) {
        GameObject* station = scene.FindByName(name);
        auto* picture = station ? station->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!picture) {
            engine::log::Error(std::string("BuildMap: no station picture ") + name);
            continue;
        }
        GameObject& dot = scene.CreateObject("mapStation", &station->transform());
        auto& s = MapSprite(dot, layer, name, picture->size, kStationOrder, true);
        s.pivot = picture->pivot;
        s.Refresh();
    }

    GameObject& vehicle = PlayerMovement::instance->gameObject();
    GameObject& marker = scene.CreateObject("mapVehicle", &vehicle.transform());
    MapSprite(marker, layer, "map/vehicle", {kMarkerSize, kMarkerSize}, kMarkerOrder, false);
}

// [SECTION] the drawers

RectTransform& AtRightEdge(GameObject& g, float x, float top) {
    RectTransform* rt = RectOf(g);
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->anchoredPosition = {x, -top};
    return *rt;
}

Button& IconButton(Transform& parent, const std::string& name, const std::string& icon,
                   const std::string& handler, Vec2 size, void (GuiManage::*click)()) {
    Button& b = CreateButton(parent, name, "", handler, size);
    Image* face = b.gameObject().GetComponent<Image>();
    face->sprite = icon;
    face->color = kWhite;
    face->preserveAspect = true;
    b.onClick.AddListener([click] { (GuiManage::instance->*click)(); });
    return b;
}

void Drawers(engine::Scene& scene, const HudScreen& hud, GuiManage& gui) {
    Transform& play = hud.playPanel->transform();
    GameObject& holder = CreateGroup(play, "drawers", {0, 0});
    RectTransform* holderRt = RectOf(holder);
    holderRt->anchorMin = {1, 0};
    holderRt->anchorMax = {1, 1};
    holderRt->pivot = {1, 0.5f};
    holderRt->sizeDelta = {0, 0};
    holderRt->anchoredPosition = {-kButtonStrip, 0};

    // The minimap drawer: its picture, then zoom out, zoom in and the mine map.
    Image& drawer =
        SlicedPanel(CreateImage(holder.transform(), "minimapObj", kMinimapDrawer, kWhite));
    AtRightEdge(drawer.gameObject(), GuiManage::kDrawerHiddenX, kDrawersTop);
    Transform& d = drawer.transform();
    Image& frame = CreateImage(d, "minimapFrame", kMinimapPicture + Vec2{4, 4}, kSocket);
    PlaceTopLeft(frame, 6, 6);
    Image& picture =
        CreateImage(frame.transform(), "minimapPicture", kMinimapPicture, kWhite, kMinimapTexture);
    picture.raycastTarget = false;
    PlaceTopLeft(picture, 2, 2);
    const float row = 8 + kMinimapPicture.y + 10;
    PlaceTopLeft(
        IconButton(d, "zoomOutBtn", "icon/zoom_out", "ZoomOut", {56, 56}, &GuiManage::ZoomOut), 10,
        row);
    PlaceTopLeft(IconButton(d, "zoomInBtn", "icon/zoom_in", "ZoomIn", {56, 56}, &GuiManage::ZoomIn),
                 72, row);
    Button& whole = SkinnedButton(d, "wholeMapBtn", "map_whole", "WholeMapShow", {130, 56}, 20);
    whole.onClick.AddListener([] { GuiManage::instance->WholeMapShow(); });
    PlaceTopLeft(whole, 140, row);
    gui.minimapObj = drawer.gameObject().id();
    drawer.gameObject().SetActive(false);  // put away

    // The item bar BuildShop made, now in its drawer.
    if (GameObject* items = scene.FindByName("inventoryItmObj")) {
        items->transform().SetParent(&holder.transform(), false);
        AtRightEdge(*items, GuiManage::kDrawerHiddenX, kDrawersTop);
        gui.inventoryItmObj = items->id();
        items->SetActive(false);  // put away
    } else {
        engine::log::Error("BuildMap: no item bar for its drawer");
    }

    // The visit buttons over the stations step aside from a drawer slid out
    // over them.
    for (Transform* child : play.children()) {
        if (auto* anchor = child->gameObject().GetComponent<engine::ui::WorldAnchor>()) {
            anchor->keepClearOf.push_back(gui.minimapObj);
            anchor->keepClearOf.push_back(gui.inventoryItmObj);
        }
    }

    // The drawer buttons, always at the right edge.
    AtRightEdge(IconButton(play, "minimapBtn", "icon/map", "MinimapClick", {kTabSize, kTabSize},
                           &GuiManage::MinimapClick)
                    .gameObject(),
                -4, kMinimapTabTop);
    AtRightEdge(IconButton(play, "inventoryBtn", "icon/items", "InventoryClick",
                           {kTabSize, kTabSize}, &GuiManage::InventoryClick)
                    .gameObject(),
                -4, kItemsTabTop);
}

// [SECTION] the cameras

void MinimapCamera(engine::Scene& scene, const MineConfig& mine, GuiManage& gui) {
    engine::renderTextures().Declare(kMinimapTexture, static_cast<int>(kMinimapPicture.x),
                                     static_cast<int>(kMinimapPicture.y));
    GameObject& vehicle = PlayerMovement::instance->gameObject();
    GameObject& g = scene.CreateObject("minimap_Cam", &vehicle.transform());
    g.transform().setLocalPosition({0, 0, -10});
    auto& cam = g.AddComponent<engine::Camera>();
    cam.orthographicSize = kMinimapSize;
    cam.targetTexture = kMinimapTexture;
    cam.cullingMask = 1u << mine.tile.minimapLayer;
    cam.backgroundColor = kRock;
    cam.depth = -1;
    cam.redrawInterval = kMinimapRedrawFrames;
    cam.redrawWhenMoved = false;
    gui.minimap_Cam = g.id();
    gui.zoomValueAdd = kZoomStep;
}

GameObject& WholeMapCamera(engine::Scene& scene, const MineConfig& mine, GuiManage& gui) {
    GameObject& g = scene.CreateObject("wholeCamera");
    // Made switched off: its pan reads the screen and the scene's limits when first shown.
    g.SetActive(false);
    const float centre = (mine.GridCollumns - 1) * mine.gridTileDistanceOffset / 2;
    g.transform().setPosition({centre, kWholeMapMaxY, -10});
    auto& cam = g.AddComponent<engine::Camera>();
    cam.orthographicSize = kWholeMapStartSize;
    cam.targetTexture = kWholeMapTexture;
    cam.cullingMask = 1u << mine.tile.minimapLayer;
    cam.backgroundColor = kRock;
    cam.depth = -1;
    cam.redrawInterval = kWholeMapRedrawFrames;
    cam.redrawWhenMoved = true;
    auto& pan = g.AddComponent<CameraPan>();
    pan.myCam = g.id();
    pan.speed = kWholeMapSpeed;
    pan.maxY = kWholeMapMaxY;
    pan.minY = kWholeMapMinY;
    gui.wholeCamera = g.id();
    return g;
}

// [SECTION] the whole map's screen

void WholeMapScreen(const HudScreen& hud, GuiManage& gui, GameObject& camera) {
    Transform& root = hud.canvas->transform();
    Image& screen = CreateImage(root, "fullMapObj", {0, 0}, kWhite, kWholeMapTexture);
    RectOf(screen.gameObject())->StretchToParent();  // takes every press: the drag is the map's
    Transform& s = screen.transform();

    Image& bar = CreateImage(s, "mapTitleBar", {560, 76}, {0.05f, 0.04f, 0.06f, 0.72f});
    RectTransform* barRt = RectOf(bar.gameObject());
    barRt->anchorMin = barRt->anchorMax = barRt->pivot = {0.5f, 1};
    barRt->anchoredPosition = {0, -10};
    bar.raycastTarget = false;
    Text& title = Label(bar.transform(), "mapTitle", "map_title", 30, {540, 40},
                        Text::Align::MiddleCenter, kGold);
    title.bold = true;
    PlaceTopLeft(title, 10, 4);
    Text& hint = Label(bar.transform(), "mapHint", "map_hint", 18, {540, 26},
                       Text::Align::MiddleCenter, kDimInk);
    PlaceTopLeft(hint, 10, 44);

    CornerCloseButton(s, "closeMapBtn", "CloseWholeMap").onClick.AddListener([] {
        GuiManage& g = *GuiManage::instance;
        g.scene().Find(g.wholeCamera)->SetActive(false);
        g.scene().Find(g.fullMapObj)->SetActive(false);
    });

    // Zoom at the lower right, clear of the title and the close cross.
    auto& pan = *camera.GetComponent<CameraPan>();
    const engine::ObjectId cam = camera.id();
    for (const auto& [name, icon, handler, zoomIn, fromBottom] :
         {std::tuple{"mapZoomInBtn", "icon/zoom_in", "WholeMapZoomIn", true, 156.f},
          std::tuple{"mapZoomOutBtn", "icon/zoom_out", "WholeMapZoomOut", false, 84.f}}) {
        Button& b = CreateButton(s, name, "", handler, {64, 64});
        Image* face = b.gameObject().GetComponent<Image>();
        face->sprite = icon;
        face->color = kWhite;
        face->preserveAspect = true;
        RectTransform* rt = RectOf(b.gameObject());
        rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
        rt->anchoredPosition = {-20, fromBottom - 64};
        b.onClick.AddListener([cam, in = zoomIn, &scene = pan.scene()] {
            CameraPan* p = scene.Find(cam)->GetComponent<CameraPan>();
            in ? p->ZoomIn() : p->ZoomOut();
        });
    }
    screen.gameObject().SetActive(false);
    gui.fullMapObj = screen.gameObject().id();
}

}  // namespace

void BuildMap(engine::Scene& scene, const GameAssets& assets, const HudScreen& hud) {
    GuiManage& gui = *hud.gui;
    MapLayer(scene, assets.mine);
    MinimapCamera(scene, assets.mine, gui);
    Drawers(scene, hud, gui);
    GameObject& camera = WholeMapCamera(scene, assets.mine, gui);
    WholeMapScreen(hud, gui, camera);
}

void AddMapDumpFields(engine::ScriptRunner& script) {
    script.AddDumpField("drawers", [] {
        nlohmann::json out = nlohmann::json::object();
        const GuiManage* gui = engine::Needed(GuiManage::instance);
        if (!gui) return out;
        const auto x = [gui](engine::ObjectId id) {
            const GameObject* g = gui->scene().Find(id);
            const RectTransform* rt = g ? g->GetComponent<RectTransform>() : nullptr;
            return rt ? nlohmann::json(rt->anchoredPosition.x) : nlohmann::json(nullptr);
        };
        out["minimap"] = {{"x", x(gui->minimapObj)}, {"out", gui->isMiniMapShow}};
        out["items"] = {{"x", x(gui->inventoryItmObj)}, {"out", gui->isInventoryShow}};
        return out;
    });
    script.AddDumpField("minimap", [] {
        nlohmann::json out = nlohmann::json::object();
        const GuiManage* gui = engine::Needed(GuiManage::instance);
        const GameObject* g = gui ? gui->scene().Find(gui->minimap_Cam) : nullptr;
        const auto* cam = g ? g->GetComponent<engine::Camera>() : nullptr;
        if (!cam) return out;
        out["zoomIndex"] = gui->zoomIndex;
        out["size"] = cam->orthographicSize;
        return out;
    });
    script.AddDumpField("wholeMap", [] {
        nlohmann::json out = nlohmann::json::object();
        const GuiManage* gui = engine::Needed(GuiManage::instance);
        const GameObject* g = gui ? gui->scene().Find(gui->wholeCamera) : nullptr;
        const GameObject* screen = gui ? gui->scene().Find(gui->fullMapObj) : nullptr;
        if (!g || !screen) return out;
        const auto* cam = g->GetComponent<engine::Camera>();
        const auto* pan = g->GetComponent<CameraPan>();
        const engine::Vec3 p = g->transform().position();
        out["shown"] = g->activeInHierarchy() && screen->activeInHierarchy();
        out["x"] = p.x;
        out["y"] = p.y;
        out["size"] = cam->orthographicSize;
        out["speed"] = pan->speed;
        out["limits"] = {
            {"minX", pan->minX}, {"maxX", pan->maxX}, {"minY", pan->minY}, {"maxY", pan->maxY}};
        return out;
    });
}

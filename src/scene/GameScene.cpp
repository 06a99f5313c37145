#include "scene/GameScene.h"

#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/ClipNames.h"
#include "art/Clips.h"
#include "art/Sprites.h"
#include "economy/DailyRewardmanage.h"
#include "economy/GemManage.h"
#include "economy/InventoryManage.h"
#include "economy/MoneyManage.h"
#include "economy/StationsScreen.h"
#include "economy/UpgradePart.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/WorkerPool.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/MenuScreen.h"
#include "frontend/PanelManager.h"
#include "frontend/UiSkin.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "hud/MessageScreen.h"
#include "missions/LeaderboardManage.h"
#include "missions/MissionManage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "scene/BuildAccount.h"
#include "scene/BuildAds.h"
#include "scene/BuildBedrock.h"
#include "scene/BuildControls.h"
#include "scene/BuildDesktop.h"
#include "scene/BuildMap.h"
#include "scene/BuildMaze.h"
#include "scene/BuildMissions.h"
#include "scene/BuildOutreach.h"
#include "scene/BuildSafeArea.h"
#include "scene/BuildShop.h"
#include "scene/BuildTeleportReturn.h"
#include "scene/BuildVehicleLooks.h"
#include "scene/CountdownPlate.h"
#include "scene/FollowCameraX.h"
#include "scene/GameStatics.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleLook.h"
#include "vehicle/VehicleRig.h"
#include "world/LastLayerTile.h"
#include "world/MineData.h"
#include "world/MineTileTemplate.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"
#include "world/ObjectCache.h"
#include "world/Spawner.h"
#include "world/TileEffect.h"

namespace {

// Sorting orders of the world, back to front.
constexpr int kBackgroundOrder = -100;
constexpr int kSurfaceOrder = -50;
constexpr int kVehicleOrder = 20;

// The art is drawn at 50 pixels per world unit: a 64-pixel tile is 1.28 units.
constexpr float kUnitsPerPixel = 1.f / 50.f;

// The vehicle's pictures are drawn this much smaller than the mine's, so that
// its body fits a tunnel one tile high.
constexpr float kVehicleScale = 0.62f;

// Pooled copies of each drilling effect made at the start.
constexpr int kEffectsPerKind = 4;

// Seconds the vehicle stands on the surface before it takes its resting pose,
// by engine speed level: about one move through a tunnel at that speed.
constexpr float kRestDelayBySpeed[] = {0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f};

// The backdrop behind the surface: wide enough for any window, as high as
// its pictures, behind everything else.
constexpr float kBackdropWidth = 40.f;
constexpr float kBackdropHeight = 256 * kUnitsPerPixel;
constexpr int kBackdropOrder = -200;

// What the game camera sees: ten tile rows from top to bottom.
constexpr float kCameraSize = 6.4f;

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite, int order,
                                  engine::Vec2 pixels, bool resting) {
    auto& s = object.AddComponent<engine::SpriteRenderer>();
    s.sprite = sprite;
    s.sortingOrder = order;
    s.size = {pixels.x * kUnitsPerPixel, pixels.y * kUnitsPerPixel};
    s.resting = resting;
    if (const art::SpriteInfo* info = art::FindSpriteInfo(sprite)) {
        s.pivot = {info->pivot.x / pixels.x, 1.f - info->pivot.y / pixels.y};
    }
    s.Refresh();  // enabled before its size and kind were set
    return s;
}

engine::GameObject& Decoration(engine::Scene& scene, const std::string& name,
                               const std::string& sprite, engine::Vec3 at, engine::Vec2 pixels,
                               int order) {
    engine::GameObject& g = scene.CreateObject(name);
    g.transform().setPosition(at);
    AddSprite(g, sprite, order, pixels, true);
    return g;
}

// The five stations on the grass of row 0 near the vehicle's start column.
void BuildSurface(engine::Scene& scene, const MineConfig& mine) {
    const float d = mine.gridTileDistanceOffset;
    const float groundTop = d / 2;  // the grass of row 0
    // The vehicle starts between the second and the third station.
    const int start = mine.GridCollumns / 2;
    const struct {
        const char* sprite;
        int column;
    } stations[] = {{"station/mission", start - 9},
                    {"station/upgrade", start - 5},
                    {"station/teleport", start + 4},
                    {"station/sell", start + 8},
                    {"station/bazar", start + 12}};
    // The teleport hub's way back up lands the vehicle by the hub.
    playerTravelPosition::travelPosIndex = start + 4;
    for (const auto& s : stations) {
        Decoration(scene, std::string(s.sprite), s.sprite, {s.column * d, groundTop, 0}, {192, 160},
                   kSurfaceOrder + 5);
    }
}

// The sky and three ranges of mountains behind the surface base, far to
// near. They keep up with the camera and their pictures scroll at their own
// speeds as the vehicle drives (PlayerMovement.BackgroundScroll).
void BuildBackdrop(engine::Scene& scene, const MineConfig& mine, engine::GameObject& camera,
                   PlayerMovement& movement) {
    engine::GameObject& backdrop = scene.CreateObject("surfaceBackdrop");
    backdrop.transform().setPosition({0, mine.gridTileDistanceOffset / 2 + kBackdropHeight / 2, 0});
    backdrop.AddComponent<FollowCameraX>().camera = camera.id();
    const struct {
        const char* picture;
        engine::MaterialRef PlayerMovement::*material;
    } layers[] = {{"bg/main", &PlayerMovement::mainBgMat},
                  {"bg/layer1", &PlayerMovement::layer1Mat},
                  {"bg/layer2", &PlayerMovement::layer2Mat},
                  {"bg/layer3", &PlayerMovement::layer3Mat}};
    int order = kBackdropOrder;
    for (const auto& layer : layers) {
        engine::GameObject& g = scene.CreateObject(layer.picture, &backdrop.transform());
        auto& sprite = g.AddComponent<engine::SpriteRenderer>();
        sprite.sortingOrder = order++;
        sprite.size = {kBackdropWidth, kBackdropHeight};
        sprite.material = std::make_shared<engine::Material>();
        sprite.material->texture = layer.picture;
        sprite.material->mainTextureScale = {kBackdropWidth / (512 * kUnitsPerPixel), 1};
        movement.*layer.material = sprite.material;
    }
}

// The mine: grid builder, mine lists, row container, the tile at the centre of
// cell (0, 0) and the tiled background behind the tiles.
engine::GameObject& BuildMine(engine::Scene& scene, const GameAssets& assets,
                              engine::ObjectId loadingPanel, engine::ObjectId gameLoader,
                              engine::ObjectId mapLoader, engine::ObjectId playOverlay) {
    const MineConfig& mine = assets.mine;
    MineTileTemplate::Register(scene.prefabs(), mine.tile);

    engine::GameObject& first = scene.CreateObject("firstTile");
    engine::GameObject& rows = scene.CreateObject("gridRowsContainer");
    MineTileTemplate::AddGridPictures(rows.AddComponent<NewGridRowContainer>(), mine.tile,
                                      MineTileTemplate::StandardArt());

    engine::GameObject& bg = scene.CreateObject("bgTile");
    auto& bgSprite = bg.AddComponent<engine::SpriteRenderer>();
    bgSprite.sortingOrder = kBackgroundOrder;
    bgSprite.resting = true;
    bgSprite.material = std::make_shared<engine::Material>();
    bgSprite.material->texture = "bg/underground";
    bgSprite.Refresh();

    engine::GameObject& manager = scene.CreateObject("GridManager");
    auto& spawner = manager.AddComponent<NewGridSpawner>();
    mine.Apply(spawner);
    spawner.firstTile = first.id();
    spawner.gridRowsContainer = rows.id();
    spawner.bgTile = bg.id();
    spawner.bgMat = bgSprite.material;
    spawner.loadingPanelObject = loadingPanel;
    spawner.gameloaderImage = gameLoader;
    spawner.mapLoaderImage = mapLoader;
    spawner.loadObjectForGamePlay = playOverlay;
    auto& data = manager.AddComponent<MineData>();
    mine.Apply(data);
    mine.Apply(manager.AddComponent<SaveAndLoadData>());

    // The pool of drilling dust, smoke, explosions, sonar rings and laser hits.
    auto& pool = manager.AddComponent<Spawner>();
    for (std::string_view kind : TileEffect::kKinds) {
        ObjectCache cache;
        cache.templateName = std::string(kind);
        cache.cacheSize = kEffectsPerKind;
        pool.caches.push_back(std::move(cache));
    }

    // The surface strip one row above row 0, across the whole mine: arriving
    // there is coming home.
    const float d = mine.gridTileDistanceOffset;
    engine::GameObject& strip = scene.CreateObject("surfaceStrip");
    strip.transform().setPosition({(mine.GridCollumns - 1) * d / 2, d, 0});
    auto& stripZone = strip.AddComponent<engine::TriggerZone>();
    stripZone.size = {mine.GridCollumns * d, d * 0.9f};
    stripZone.resting = true;
    strip.AddComponent<LastLayerTile>().defaultSetTime.assign(std::begin(kRestDelayBySpeed),
                                                              std::end(kRestDelayBySpeed));
    return manager;
}

// The vehicle with its art: body, drill and tyres, on a view of its own that
// shows the posed model from the side (their looks: BuildVehicleLooks).
engine::GameObject& BuildVehicle(engine::Scene& scene, const MineConfig& mine,
                                 engine::GameObject& camera) {
    engine::GameObject& player = VehicleRig::Create(scene, camera.id());
    auto& movement = *player.GetComponent<PlayerMovement>();
    movement.moveValue = mine.gridTileDistanceOffset;
    mine.Apply(*player.GetComponent<PlayerData>());

    engine::GameObject& look = scene.CreateObject("vehicleLook", &player.transform());
    auto& view = look.AddComponent<VehicleLook>();
    view.size = kVehicleScale;
    view.model = movement.player3DObj;
    AddSprite(look, "vehicle/body_0", kVehicleOrder, {160, 96}, false);
    engine::GameObject& drillPicture = scene.CreateObject("drillPicture", &look.transform());
    // The drill sits at the body's nose.
    drillPicture.transform().setLocalPosition(
        {(150 - 80) * kUnitsPerPixel, (56 - 60) * kUnitsPerPixel, 0});
    AddSprite(drillPicture, "vehicle/drill_0_0", kVehicleOrder - 1, {64, 48}, false);
    view.drillPicture = drillPicture.id();

    // Two tyres show from the side; they follow the front and back spinners.
    const float tyreX[] = {44, 114};
    for (engine::Transform* part : scene.Find(movement.player3DObj)->transform().children()) {
        engine::GameObject& spinner = part->gameObject();
        if (spinner.name() == "drill") view.drill = spinner.id();
        if (spinner.name().rfind("tyre_", 0) == 0 && view.tyres.size() < 2)
            view.tyres.push_back(spinner.id());
    }
    for (std::size_t i = 0; i < view.tyres.size(); ++i) {
        engine::GameObject& tyre =
            scene.CreateObject("tyrePicture_" + std::to_string(i), &look.transform());
        tyre.transform().setLocalPosition(
            {(tyreX[i] - 80) * kUnitsPerPixel, (56 - 80) * kUnitsPerPixel, 0});
        AddSprite(tyre, "vehicle/tyre_0", kVehicleOrder + 1, {36, 36}, false);
        view.tyrePictures.push_back(tyre.id());
    }
    return player;
}

// The loading screen shown while the mine is built, and the overlay that
// covers the screen while a game is set up.
struct LoadingScreens {
    engine::ObjectId panel, gameLoader, mapLoader, playOverlay, messageOverlay;
};

engine::ui::Image& ProgressBar(engine::Transform& parent, const std::string& name, float y) {
    engine::ui::Image& frame =
        engine::ui::CreateImage(parent, name + "Frame", {520, 28}, {0.08f, 0.07f, 0.06f, 0.9f});
    frame.rectTransform()->anchoredPosition = {0, y};
    engine::ui::Image& fill =
        engine::ui::CreateImage(frame.transform(), name, {512, 20}, {0.98f, 0.72f, 0.18f, 1});
    fill.type = engine::ui::Image::Type::Filled;
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill.setFillAmount(0);
    return fill;
}

engine::GameObject& Screen(engine::Transform& canvas, const std::string& name,
                           const std::string& term) {
    engine::ui::Image& panel =
        engine::ui::CreateImage(canvas, name, {1280, 720}, {0.05f, 0.04f, 0.06f, 1});
    panel.rectTransform()->anchorMin = {0, 0};
    panel.rectTransform()->anchorMax = {1, 1};
    panel.rectTransform()->sizeDelta = {0, 0};
    engine::ui::Text& title =
        engine::ui::CreateText(panel.transform(), "Title", "MOLTRAX", 96, {900, 140});
    title.bold = true;
    title.color = {0.98f, 0.72f, 0.18f, 1};
    title.rectTransform()->anchoredPosition = {0, 120};
    engine::ui::Text& label = engine::ui::CreateText(panel.transform(), "Label", "", 30, {900, 50});
    label.rectTransform()->anchoredPosition = {0, -40};
    label.gameObject().AddComponent<engine::ui::LocalizedText>().setTerm(term);
    return panel.gameObject();
}

// The special powers, with their three countdowns.
void BuildPowers(engine::Scene& scene, const HudScreen& hud) {
    auto& powers = scene.CreateObject("SpecialPower").AddComponent<SpecialPower>();
    const struct {
        const char* name;
        engine::ObjectId SpecialPower::*text;
    } countdowns[] = {{"SonarSecTxt", &SpecialPower::SonarSecTxt},
                      {"LaserSecTxt", &SpecialPower::LaserSecTxt},
                      {"SuperChargeTxt", &SpecialPower::SuperChargeTxt}};
    // Each on a plate of the playing screen's kind, shown while its power runs.
    for (const auto& c : countdowns)
        powers.*c.text = CountdownPlate(hud.playPanel->transform(), c.name).gameObject().id();
}

LoadingScreens BuildLoadingScreens(engine::Scene& scene) {
    engine::ui::Canvas& canvas = skin::ScreenCanvas(scene, "LoadingCanvas", 100);
    LoadingScreens out;
    engine::GameObject& building = Screen(canvas.transform(), "loadingPanelObject", "loading");
    out.panel = building.id();
    out.gameLoader = ProgressBar(building.transform(), "gameloaderImage", -110).gameObject().id();

    engine::GameObject& play = Screen(canvas.transform(), "loadObjectForGamePlay", "loading");
    out.mapLoader = ProgressBar(play.transform(), "mapLoaderImage", -110).gameObject().id();
    out.playOverlay = play.id();
    play.SetActive(false);

    // Covers the screen while the vehicle is moved: the fly-out, a teleport, the whole map.
    engine::GameObject& message = Screen(canvas.transform(), "loadObjectForMessageGame", "loading");
    out.messageOverlay = message.id();
    message.SetActive(false);
    return out;
}

}  // namespace

std::optional<GameAssets> GameScene::LoadAssets(const std::filesystem::path& assetDir,
                                                std::string* error) {
    GameAssets assets;
    auto mine = MineConfig::Load(assetDir / "config" / MineConfig::kFileName, error);
    if (!mine) return std::nullopt;
    assets.mine = std::move(*mine);
    auto links = OutsideLinks::Load(assetDir / "config" / "links.json", error);
    if (!links) return std::nullopt;
    assets.links = std::move(*links);
    auto hud = HudConfig::Load(assetDir / "config" / HudConfig::kFileName, error);
    if (!hud) return std::nullopt;
    assets.hud = std::move(*hud);
    auto services = GameServicesConfig::Load(assetDir / "config" / "gameservices.json", error);
    if (!services) return std::nullopt;
    assets.services = std::move(*services);
    if (!LoadMissionAssets(assetDir / "config", assets, error)) return std::nullopt;
    auto account = AccountConfig::Load(assetDir / "config" / AccountConfig::kFileName, error);
    if (!account) return std::nullopt;
    assets.account = std::move(*account);
    auto maze = MazeConfig::Load(assetDir / "config" / MazeConfig::kFileName, error);
    if (!maze) return std::nullopt;
    assets.maze = std::move(*maze);
    auto ads = AdsConfig::Load(assetDir / "config" / AdsConfig::kFileName, error);
    if (!ads) return std::nullopt;
    assets.ads = std::move(*ads);
    return assets;
}

void GameScene::RegisterArt() {
    // Drawn and synthesized on the worker threads while the menu comes up. The
    // longest jobs go first: the tunes, then the pictures of the first frame,
    // the mine's pictures and the short effect sounds last. The screen leaves
    // out a picture not drawn yet (the loading screen hides them all), and the
    // menu comes out with every one; a sound not made yet is waited for.
    engine::WorkerPool& pool = engine::workers();
    const auto addClip = [&pool](const std::string& name) {
        if (!engine::audioClips().Find(name))
            engine::audioClips().AddLater(
                name, pool.Submit([name] { return art::SynthesizeClip(name); }));
    };
    const std::vector<std::string>& clips = art::ClipNames();  // the tunes first
    const auto effects = std::find(clips.begin(), clips.end(), art::clip::drilling);
    // The tunes one after another on one worker, the menu's first: mixing one
    // takes about 16 MB for a moment, and three at once would add up to the
    // largest peak of a whole game.
    std::vector<std::pair<std::string, std::promise<engine::AudioClip>>> tunes;
    for (auto name = clips.begin(); name != effects; ++name) {
        if (engine::audioClips().Find(*name)) continue;
        tunes.emplace_back(*name, std::promise<engine::AudioClip>());
        engine::audioClips().AddLater(*name, tunes.back().second.get_future());
    }
    pool.Submit([tunes = std::move(tunes)]() mutable {
        for (auto& [name, clip] : tunes) clip.set_value(art::SynthesizeClip(name));
    });
    std::vector<std::string> sprites = art::SpriteNames();
    // The first frame draws the menu over the surface, the vehicle and the
    // HUD; the mine's tiles, the effects and the item icons come later.
    std::stable_partition(sprites.begin(), sprites.end(), [](const std::string& name) {
        for (const char* later : {"tile/", "fx/", "item/", "power/", "pickup/"})
            if (name.starts_with(later)) return false;
        return true;
    });
    for (const std::string& name : sprites) {
        if (!engine::textures().Has(name))
            engine::textures().AddLater(name,
                                        pool.Submit([name] { return art::DrawSprite(name); }));
    }
    std::for_each(effects, clips.end(), addClip);
}

void GameScene::Build(engine::Scene& scene, const GameAssets& assets) {
    GameStatics::Reset();
    // Once a frame, however many settings it changed; the store's writer thread writes them.
    scene.SetFrameEndHandler([] { engine::prefs().Flush(); });
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.orthographicSize = kCameraSize;
    cam.backgroundColor = {0.42f, 0.62f, 0.86f, 1};
    cam.cullingMask &= ~(1u << assets.mine.tile.minimapLayer);  // the minimap's dots are its own

    const LoadingScreens loading = BuildLoadingScreens(scene);
    BuildSurface(scene, assets.mine);
    BuildMine(scene, assets, loading.panel, loading.gameLoader, loading.mapLoader,
              loading.playOverlay);
    ReadPlayerInfoAhead(PlayerInfoPath());  // decoded while the menu shows
    engine::GameObject& player = BuildVehicle(scene, assets.mine, camera);
    BuildVehicleLooks(player);
    BuildBackdrop(scene, assets.mine, camera, *player.GetComponent<PlayerMovement>());
    const HudScreen hud = BuildHudScreen(scene, assets.hud);
    const StationsScreen stations = BuildStations(scene, hud, assets.mine);
    BuildPowers(scene, hud);
    BuildMaze(scene, assets.maze, assets.mine, hud);
    BuildBedrock(scene, assets.mine);
    BuildShop(scene, hud);
    BuildTeleportReturn(scene, hud, assets.mine);
    BuildMap(scene, assets, hud);
    BuildControls(scene, hud);
    // The pop-ups over the playing screen and the menu; the fly-out's credits
    // are the grid builder's menu overlay.
    const MessageScreen messages = BuildMessageScreen(scene);
    NewGridSpawner::instance->loadObjectForMessageGame = loading.messageOverlay;
    NewGridSpawner::instance->loadObjectForMenuPanel = messages.creditScreen->id();
    BuildAds(scene, assets.ads, stations, messages);  // the analytics hear the sign-in below
    // Achievements and the richest-players board: signed in as the game starts.
    auto& leaderboard = scene.CreateObject("LeaderboardManage").AddComponent<LeaderboardManage>();
    leaderboard.googlePlayLeaderboardID = assets.services.googlePlayLeaderboardID;
    leaderboard.gameCenterLeaderboardID = assets.services.gameCenterLeaderboardID;
    leaderboard.initialize();
    leaderboard.signIn();
    BuildMissions(scene, assets, hud, stations);
    scene.CreateObject("GemManage").AddComponent<GemManage>();
    AudioManager::Create(scene,
                         [](std::string_view name) { return engine::audioClips().Find(name); });
    const MenuScreen menu = BuildMenuScreen(scene, assets.links);
    menu.loadingObj->SetActive(false);
    hud.gui->mainPanelObj = menu.mainPanelObj->id();
    BuildAccount(scene, assets.account, *menu.band, *scene.Find(hud.gui->pausePopUp));
    BuildOutreach(scene, assets.ads, hud, menu);
    BuildDesktop(scene, menu);
    BuildSafeArea(scene, hud);  // the last to build on the playing screen
    player.GetComponent<PlayerMovement>()->mineGrid =
        scene.FindByName("gridRowsContainer")->GetComponent<NewGridRowContainer>();
    NewGridSpawner::instance->playerObj = player.id();
    // Until a game places it, the vehicle waits where it will start: on the
    // surface, clear of every tile's zone.
    const float d = assets.mine.gridTileDistanceOffset;
    player.transform().setPosition({assets.mine.GridCollumns / 2 * d, d, 0});
    NewGridSpawner::instance->upperCollider = scene.CreateObject("upperCollider").id();
    camera.transform().setPosition(
        {assets.mine.GridCollumns / 2 * assets.mine.gridTileDistanceOffset,
         assets.mine.gridTileDistanceOffset, 0});
}

namespace {

bool Shown(const GeneralMessagePopUp::Panel& panel) {
    return panel && panel->gameObject().activeInHierarchy() &&
           panel->anchoredPosition == GeneralMessagePopUp::kShownPosition;
}

bool Active(engine::Scene& scene, engine::ObjectId id) {
    const engine::GameObject* g = scene.Find(id);
    return g && g->activeInHierarchy();
}

bool SlidIn(engine::Scene& scene, engine::ObjectId id) {
    const engine::GameObject* g = scene.Find(id);
    const auto* rt = g ? g->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rt && g->activeInHierarchy() &&
           rt->anchoredPosition == GeneralMessagePopUp::kShownPosition;
}

// The station panels by their place in the switcher.
constexpr const char* kStationPanels[] = {nullptr, "sell", "upgrade", "mission", "bazar"};

// The panels and pop-ups open now, the one in front of the player first.
std::vector<std::string> OpenPanels() {
    std::vector<std::string> out;
    if (const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance)) {
        if (Active(grid->scene(), grid->loadObjectForMenuPanel)) out.push_back("credits");
    }
    if (const GeneralMessagePopUp* m = engine::Needed(GeneralMessagePopUp::instance)) {
        engine::Scene& scene = m->scene();
        if (Active(scene, m->tutPopupObj))
            out.push_back("tutorial " + std::to_string(m->tutorialIndex + 1));
        if (Shown(m->watchAdShowPopup)) out.push_back("freeFuel");
        if (Shown(m->rewardMessageShowPopup)) out.push_back("reward");
        if (Shown(m->generalMessageShowPopup))
            out.push_back(Active(scene, m->SkipBtnObj) ? "welcome" : "message");
        if (Shown(m->gemMessageShowPopup)) out.push_back("notice");
    }
    if (const DailyRewardmanage* daily = engine::Needed(DailyRewardmanage::instance)) {
        // The calendar slides away when collected and stays switched on.
        const engine::GameObject* g = daily->scene().Find(daily->dailyRewardObj);
        const auto* rt = g ? g->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (rt && g->activeInHierarchy() && rt->anchoredPosition.y == DailyRewardmanage::kShownY)
            out.push_back("daily");
    }
    if (const GuiManage* gui = engine::Needed(GuiManage::instance)) {
        engine::Scene& scene = gui->scene();
        if (Active(scene, gui->pausePopUp)) out.push_back("pause");
        if (Active(scene, gui->savingLoadObj)) out.push_back("saving");
        if (SlidIn(scene, gui->osmiumTtlCollectPopUp)) out.push_back("osmium");
        const engine::GameObject* switcher = scene.Find(gui->playerPanel);
        const auto* panels = switcher ? switcher->GetComponent<PanelManager>() : nullptr;
        if (panels && panels->currentPanelIndex > 0 && panels->currentPanelIndex < 5)
            out.push_back(kStationPanels[panels->currentPanelIndex]);
    }
    AddDesktopPanels(out);
    return out;
}

}  // namespace

void GameScene::AddDumpFields(engine::ScriptRunner& script) {
    AddAccountDumpFields(script);
    AddMissionDumpFields(script);
    AddShopDumpFields(script);
    AddMazeDumpFields(script);
    AddMapDumpFields(script);
    AddAdsDumpFields(script);
    AddDesktopDumpFields(script);
    AddOutreachDumpFields(script);
    AddVehicleLookDumpFields(script);
    script.AddDumpField("panel", [] {
        const std::vector<std::string> open = OpenPanels();
        return open.empty() ? nlohmann::json(nullptr) : nlohmann::json(open.front());
    });
    script.AddDumpField("panels", [] { return nlohmann::json(OpenPanels()); });
    script.AddDumpField("message", [] {
        const GeneralMessagePopUp* m = engine::Needed(GeneralMessagePopUp::instance);
        return m && Shown(m->generalMessageShowPopup) ? m->text2 : std::string();
    });
    script.AddDumpField("screen", [] {
        const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
        if (!grid || !grid->isGridBuilt()) return "loading";
        return GamePlayManage::isPlayGame ? "game" : "menu";
    });
    script.AddDumpField("money", [] { return MoneyManage::totalMoney(); });
    script.AddDumpField("language", [] { return engine::localization().CurrentLanguage(); });
    script.AddDumpField("upgrades", [] {
        nlohmann::json levels = nlohmann::json::array();
        for (const UpgradePart& part : UpgradePart::all) levels.push_back(*part.owned);
        return levels;
    });
    script.AddDumpField("fuel", [] {
        const PlayerData* d = engine::Needed(PlayerData::instance);
        return d ? d->fuelCapacity : 0.f;
    });
    script.AddDumpField("fuelCapacity", [] {
        const PlayerData* d = engine::Needed(PlayerData::instance);
        return d ? d->StoreFuelCapacity : 0.f;
    });
    script.AddDumpField("hull", [] {
        const PlayerData* d = engine::Needed(PlayerData::instance);
        return d ? d->totalHealth : 0.f;
    });
    script.AddDumpField("hullCapacity", [] {
        const PlayerData* d = engine::Needed(PlayerData::instance);
        return d ? d->healthCapacity : 0.f;
    });
    script.AddDumpField("depth", [] {
        const PlayerData* d = engine::Needed(PlayerData::instance);
        return d ? d->deepMeter : 0;
    });
    script.AddDumpField("cargo", [] {
        const PlayerData* d = engine::Needed(PlayerData::instance);
        return d ? d->totalItemStore : 0;
    });
    script.AddDumpField("cargoSlots", [] {
        const PlayerData* d = engine::Needed(PlayerData::instance);
        return d ? nlohmann::json(d->MineItem) : nlohmann::json::array();
    });
    script.AddDumpField("items", [] { return nlohmann::json(InventoryManage::ItemCounts()); });
    script.AddDumpField("osmium", [] { return GuiManage::totalOsmiumCollect; });
    script.AddDumpField("row", [] {
        const PlayerMovement* v = engine::Needed(PlayerMovement::instance);
        return v ? v->currentRow : -1;
    });
    script.AddDumpField("col", [] {
        const PlayerMovement* v = engine::Needed(PlayerMovement::instance);
        return v ? v->curentColom : -1;
    });
    // The colour index (0 hidden, 1 revealed, 2 drilled) of the tiles around
    // the vehicle: rows from 0 down to two below it, five columns either side.
    script.AddDumpField("tileColors", [] {
        nlohmann::json out = nlohmann::json::object();
        const MineData* mine = engine::Needed(MineData::instance);
        const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
        const PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance);
        if (!mine || !grid || mine->mineColorIndex.empty() || !vehicle) return out;
        const int columns = grid->GridCollumns;
        const int centre = std::max(vehicle->curentColom, 0);
        const int firstColumn = std::clamp(centre - 5, 0, columns - 1);
        const int lastColumn = std::clamp(centre + 5, 0, columns - 1);
        const int lastRow = std::clamp(vehicle->currentRow + 2, 0, grid->GridRows - 1);
        out["firstColumn"] = firstColumn;
        nlohmann::json rows = nlohmann::json::array();
        for (int r = 0; r <= lastRow; ++r) {
            nlohmann::json row = nlohmann::json::array();
            for (int c = firstColumn; c <= lastColumn; ++c) {
                row.push_back(mine->mineColorIndex[static_cast<std::size_t>(r * columns + c)]);
            }
            rows.push_back(std::move(row));
        }
        out["rows"] = std::move(rows);
        return out;
    });
}

/*
 * Lays out the mine's rows and tiles in timed steps of ten rows and, when a game starts, goes over
 * the same tiles in a second timed pass before handing control to the player. Both passes count
 * with rowCount and limit, so they must not overlap: a SetGameData call that comes too early
 * leaves setUpPending_ behind, and the last BuildStep picks it up once built_ is true. The last
 * set-up step places the vehicle from a start position kept in static fields, which
 * PlayerPositionSet can use again later.
 */
#include "world/NewGridSpawner.h"

#include <algorithm>
#include <string>

#include "economy/DailyRewardmanage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/SelectGame.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineData.h"
#include "world/NewGridRow.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridTile.h"

NewGridSpawner* NewGridSpawner::instance = nullptr;
float NewGridSpawner::playerXpos = 0;
float NewGridSpawner::playerYpos = 0;

namespace {

constexpr int kRowsPerStep = 10;
constexpr float kBuildFirstDelay = 0.3f, kBuildPeriod = 0.11f, kBuildFill = 0.02f;
constexpr float kSetUpFirstDelay = 0.08f, kSetUpPeriod = 0.1f;
constexpr float kSetUpStartFill = 0.12f, kSetUpFill = 0.0192f;
constexpr int kRatePopUpEvery = 5;
// The background quad is laid out for tiles this far apart.
constexpr float kBackgroundTile = 1.28f;

// Resting zones and sprites stay where they were registered until told the
// object moved: the freshly placed background and blocker re-read their place once.
void RefreshResting(engine::GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* zone = dynamic_cast<engine::TriggerZone*>(c.get())) zone->Refresh();
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c.get())) sprite->Refresh();
    }
    // The whole subtree is walked, so a zone or sprite on a nested child re-reads its place too.
    for (engine::Transform* child : object.transform().children())
        RefreshResting(child->gameObject());
}

}  // namespace

void NewGridSpawner::Awake() { engine::ClaimInstance(instance, this); }

void NewGridSpawner::OnDestroy() {
    // The start position is static, so it is cleared only when ReleaseInstance reports success;
    // otherwise this component leaves the shared values alone.
    if (!engine::ReleaseInstance(instance, this)) return;
    playerXpos = playerYpos = 0;
}

void NewGridSpawner::Start() { BuildGrid(); }

// Looked up afresh on every call, so no pointer to the container is kept between timed steps. Null
// when the object or its component is missing, which the callers here test.
NewGridRowContainer* NewGridSpawner::container() const {
    engine::GameObject* object = scene().Find(gridRowsContainer);
    return object ? object->GetComponent<NewGridRowContainer>() : nullptr;
}

void NewGridSpawner::AddFill(engine::ObjectId image, float amount) {
    engine::GameObject* object = scene().Find(image);
    if (!object) return;
    if (auto* fill = object->GetComponent<engine::ui::Image>()) {
        fill->setFillAmount(fill->fillAmount() + amount);
    }
}

void NewGridSpawner::SetShown(engine::ObjectId id, bool shown) {
    if (engine::GameObject* object = scene().Find(id)) object->SetActive(shown);
}

void NewGridSpawner::BuildGrid() {
    NewGridRowContainer* rows = container();
    if (!rows) {
        engine::log::Error("NewGridSpawner: no NewGridRowContainer to build the mine in");
        return;
    }
    // Without a first tile origin_ keeps its earlier value, which is zero on a fresh spawner.
    if (engine::GameObject* first = scene().Find(firstTile))
        origin_ = first->transform().position();
    const float d = gridTileDistanceOffset;

    // gridRows needs GridRows entries before the loop below stores into it by index.
    rows->SetGridRow(GridRows);
    rows->SetLayout(GridCollumns, d);
    rows->LayOutCells(origin_);
    for (int r = 0; r < GridRows; ++r) {
        engine::GameObject& row =
            scene().CreateObject("Row_" + std::to_string(r), &rows->transform());
        // Rows run downwards: with a distance of 1.28, row 3 lies 3.84 below the origin.
        row.transform().setPosition({origin_.x, origin_.y - r * d, origin_.z});
        rows->gridRows[static_cast<std::size_t>(r)] = &row.AddComponent<NewGridRow>();
    }

    totalIndex = 0;
    rowCount = 0;
    // A grid of 5 rows is made whole here; the first BuildStep then finds 0 rows left and only
    // finishes.
    CreateTileRows(*rows, 0, std::min(kRowsPerStep, GridRows));
    InvokeRepeating("BuildStep", kBuildFirstDelay, kBuildPeriod, [this] { BuildStep(); });

    if (engine::GameObject* bg = scene().Find(bgTile)) {
        // The quad is placed by its centre: 20 columns give a width of 25.6 and x = 12.15, and 100
        // rows give a height of 128 and y = -63.5. Neither origin_ nor gridTileDistanceOffset
        // enters into it.
        const float width = GridCollumns * kBackgroundTile, height = GridRows * kBackgroundTile;
        bg->transform().setLocalScale({width, height, 1});
        bg->transform().setPosition({width * 0.5f - 0.65f, -(height * 0.5f - 0.5f), 100});
        RefreshResting(*bg);
    }
    if (bgMat)
        bgMat->mainTextureScale = {static_cast<float>(GridCollumns), static_cast<float>(GridRows)};

    // Its position has already been copied to origin_, so the later build steps no longer need
    // this object.
    SetShown(firstTile, false);
}

void NewGridSpawner::CreateTileRows(NewGridRowContainer& rows, int from, int to) {
    for (int r = from; r < to; ++r) {
        rows.gridRows[static_cast<std::size_t>(r)]->SetTileColum(GridCollumns);
        // Indices run row by row, which makes a tile's index r * GridCollumns + c: with 20
        // columns, row 3 column 4 gets 64. Rows must therefore be created in ascending order,
        // without gaps.
        for (int c = 0; c < GridCollumns; ++c) rows.BuildTile(r, c, totalIndex++);
        ++rowCount;
    }
}

void NewGridSpawner::BuildStep() {
    NewGridRowContainer* rows = container();
    if (!rows) return;
    AddFill(gameloaderImage, kBuildFill);
    // With 25 rows, 10 exist at the first step, which makes 10-19; the second finds 5 left and
    // finishes with 20-24. With 20 rows the finishing step has none left to make but still does
    // the closing work.
    const bool finishing = GridRows - rowCount < kRowsPerStep;
    if (finishing) {
        if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance))
            vehicle->BoundrySet();
        CancelInvoke("BuildStep");
        limit = GridRows;
        // The menu comes out with every picture: one the workers are still
        // drawing (a slow machine) is waited for here, behind the loading screen.
        engine::textures().all();
        SetShown(loadingPanelObject, false);
        if (AudioManager* sound = engine::Needed(AudioManager::instance))
            sound->ChangedBackgroundSound(sound->mainSound);
        Invoke("LaunchCount", 1.f, [this] { LaunchCount(); });
        // The first mine built on this installation invites the player to log in.
        engine::Prefs& prefs = engine::prefs();
        if (prefs.GetInt(PrefKeys::LoginMessage.key) == 0) {
            prefs.SetInt(PrefKeys::LoginMessage.key, 1);
            if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->ShowLoginMessage();
        }
    } else {
        limit = rowCount + kRowsPerStep;
    }
    // rowCount goes in by value, so the counting inside CreateTileRows does not shift the range
    // being made.
    CreateTileRows(*rows, rowCount, limit);
    if (!finishing) return;
    // Set only after the last rows exist, because SetGameData takes this flag as leave to walk
    // over all of them.
    built_ = true;
    if (MineData* mine = engine::Needed(MineData::instance)) mine->MakeRoomForGame();
    if (setUpPending_) SetGameData();
}

void NewGridSpawner::LaunchCount() {
    const int launches = engine::prefs().Increment(PrefKeys::ttlGameLaunch.key);
    // The pop-up shows when the stored count is a multiple of 5, such as 5 or 10.
    if (launches % kRatePopUpEvery == 0) SetShown(feedAndRatePopUp, true);
}

void NewGridSpawner::SetGameData() {
    NewGridRowContainer* rows = container();
    if (!rows) return;
    if (!built_) {
        // The set-up reads every tile: it waits for the building pass.
        setUpPending_ = true;
        return;
    }
    setUpPending_ = false;
    rows->totalRow = GridRows - 1;
    rows->totalColom = GridCollumns - 1;
    AddFill(mapLoaderImage, kSetUpStartFill);
    // The building pass left these at the end of the grid; the set-up pass counts from row 0
    // again.
    rowCount = 0;
    limit = 0;
    CancelInvoke("SetUpStep");  // a pass still running starts over
    InvokeRepeating("SetUpStep", kSetUpFirstDelay, kSetUpPeriod, [this] { SetUpStep(); });
}

void NewGridSpawner::SetUpStep() {
    NewGridRowContainer* rows = container();
    if (!rows) return;
    AddFill(mapLoaderImage, kSetUpFill);
    // No rows are set up ahead of the timer, so 25 rows take three steps: 0-9, 10-19, then 20-24
    // together with placing the vehicle.
    if (GridRows - rowCount < kRowsPerStep) {
        CancelInvoke("SetUpStep");
        limit = GridRows;
        PlacePlayer();
        // PlayerPositionSet has just asked for the same with a delay of 2 s; this request asks for
        // 0.5 s.
        Invoke("HideLoadingOverlay", 0.5f, [this] { HideLoadingOverlay(); });
    } else {
        limit = rowCount + kRowsPerStep;
    }
    for (int r = rowCount; r < limit; ++r) {
        for (NewGridTile& tile : rows->gridRows[static_cast<std::size_t>(r)]->tiles) {
            // TileSet reaches the scene through the tile's grid pointer, so a tile without one has
            // to be skipped.
            if (tile.grid) tile.TileSet();
        }
        ++rowCount;
    }
}

void NewGridSpawner::PlacePlayer() {
    // Integer division: 25 columns give column 12, the exact middle, while 10 give column 5, just
    // right of it.
    const int middle = GridCollumns / 2;
    NewGridRowContainer* rows = container();
    playerXpos =
        rows ? rows->TilePosition(0, middle).x : origin_.x + middle * gridTileDistanceOffset;
    playerYpos = (rows ? rows->transform().position().y : origin_.y) + gridTileDistanceOffset;
    PlayerPositionSet();

    GamePlayManage::isPlayGame = true;
    if (SelectGame* menu = engine::Needed(SelectGame::instance)) menu->GameStarted();
    if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance))
        vehicle->CameraBydefaultSet();
    if (engine::prefs().GetInt(PrefKeys::GamePopShow.key) == 0) {
        // The pop-up is looked up when the delay ends, not now, so nothing is held for the 2 s in
        // between.
        Invoke("ShowWelcomeMessage", 2.f, [] {
            if (GeneralMessagePopUp* popUp = engine::Needed(GeneralMessagePopUp::instance))
                popUp->StartWelcome();
        });
    }
    // One finger drives: the direction controls follow a single pointer.
    engine::input().SetMultiTouchEnabled(false);
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->PlayerControllsSet();
    Invoke("DailyRewardCheck", 1.8f, [] {
        if (DailyRewardmanage* daily = engine::Needed(DailyRewardmanage::instance))
            daily->DailyRewardSet();
    });
    if (AudioManager* sound = engine::Needed(AudioManager::instance)) sound->GamePlaySound();
}

void NewGridSpawner::PlayerPositionSet() {
    if (engine::GameObject* player = scene().Find(playerObj)) {
        // Uses the static position, which stays 0, 0 until PlacePlayer has worked it out.
        player->transform().setPosition({playerXpos, playerYpos, 0});
        if (engine::GameObject* upper = scene().Find(upperCollider)) {
            // The blocker follows the start column but keeps its own height.
            upper->transform().setPosition({playerXpos, upper->transform().position().y, 0});
            RefreshResting(*upper);
        }
    }
    if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance)) vehicle->playerPosSet();
    Invoke("HideLoadingOverlay", 2.f, [this] { HideLoadingOverlay(); });
}

void NewGridSpawner::HideLoadingOverlay() {
    if (engine::GameObject* object = scene().Find(mapLoaderImage)) {
        // AddFill only ever adds, so the bar is emptied here for the next set-up pass.
        if (auto* fill = object->GetComponent<engine::ui::Image>()) fill->setFillAmount(0);
    }
    SetShown(loadObjectForGamePlay, false);
}

/*
 * Runs a maze from its countdown to the vehicle's release. MazeStart resets the count and starts
 * the clock; the maze then ends through the clock running out or TotalCollectCoin reaching the
 * target, and both raise the overlay and call StopMazeGame. That restores the level and schedules
 * EndMazeGame, which drops the overlay and frees the vehicle. `mazePlayTimer` above 0 marks a
 * running maze, which StopAllProcess relies on when the player quits.
 */
#include "powers/MazeGridSpawner.h"

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Text.h"
#include "hud/GuiManage.h"
#include "powers/CoinsActive.h"
#include "powers/SpecialPower.h"
#include "powers/specialPowerManage.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridRow.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"
#include "world/NewGridTile.h"

MazeGridSpawner* MazeGridSpawner::_instance = nullptr;

namespace {
constexpr float kEndDelay = 3;
}  // namespace

void MazeGridSpawner::Awake() { engine::ClaimInstance(_instance, this); }

void MazeGridSpawner::OnDestroy() { engine::ReleaseInstance(_instance, this); }

int MazeGridSpawner::Level() const { return specialPowerManage::mazeLevelNo; }

NewGridRowContainer* MazeGridSpawner::LevelGrid() const {
    // A negative level becomes a huge unsigned number, so the one size test refuses it like a
    // level that is too high.
    const auto level = static_cast<std::size_t>(Level());
    NewGridRowContainer* grid =
        level < gridRowsContainer.size() ? gridRowsContainer[level] : nullptr;
    if (!grid)
        engine::log::Error("MazeGridSpawner: the scene has no maze level " +
                           std::to_string(Level()));
    return grid;
}

void MazeGridSpawner::MazeStart() {
    gettotalCoin = 0;
    const auto level = static_cast<std::size_t>(Level());
    mazePlayTimer = level < totalTime.size() ? totalTime[level] : 0;
    // A countdown left from before would share `mazePlayTimer` with the new one and take two
    // seconds off per second.
    StopRoutine("MazeTimerCount");
    StartRoutine("MazeTimerCount", MazeTimerCount());
}

// The text is set before each wait: from 60 it shows 60 down to 1, and the maze ends as the timer
// reaches 0, after 60 waits of one second.
engine::Routine MazeGridSpawner::MazeTimerCount() {
    for (;;) {
        const engine::Localization& texts = engine::localization();
        SetTimerText(texts.Get("sp_mazepowerSec_") + " " + std::to_string(mazePlayTimer) + " " +
                     texts.Get("sp_mazepowerSecUnit"));
        co_await engine::WaitForSeconds{1};
        mazePlayTimer -= 1;
        if (mazePlayTimer <= 0) break;
    }
    ShowOverlay(&NewGridSpawner::loadObjectForGamePlay, true);
    StopMazeGame();
}

void MazeGridSpawner::TotalCollectCoin() {
    gettotalCoin += 1;
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->AddMoney(kCoinMoney);
    const auto level = static_cast<std::size_t>(Level());
    // Equality ends the maze once: with a target of 5 the fifth coin ends it, and a sixth would
    // pay without ending it again.
    if (level < totalCoinCollect.size() && gettotalCoin == totalCoinCollect[level]) {
        // Left running, the countdown would find the timer at 0 or below on its next step and end
        // the maze a second time.
        StopRoutine("MazeTimerCount");
        ShowOverlay(&NewGridSpawner::loadObjectForGamePlay, true);
        StopMazeGame();
    }
}

void MazeGridSpawner::StopMazeGame() {
    if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance)) vehicle->MazeOver();
    RestoreLevel();
    SetTimerText("");
    if (SpecialPower* powers = engine::Needed(SpecialPower::_instance))
        powers->PlayerBackFromMaze();
    // Tells StopAllProcess that the level is already restored, should the player quit during the
    // delay.
    mazePlayTimer = 0;
    // Scheduled by name so that StopAllProcess can find and cancel it.
    Invoke("EndMazeGame", kEndDelay, [this] { EndMazeGame(); });
}

void MazeGridSpawner::EndMazeGame() {
    ShowOverlay(&NewGridSpawner::loadObjectForGamePlay, false);
    if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance))
        vehicle->AfterMazeProcessComplete();
}

void MazeGridSpawner::RestoreLevel() {
    const auto level = static_cast<std::size_t>(Level());
    if (level < ttlCoinObj.size() && ttlCoinObj[level]) ttlCoinObj[level]->ActiveAgain();
    ActiveMazeTile();
}

void MazeGridSpawner::ActiveMazeTile() {
    NewGridRowContainer* grid = LevelGrid();
    if (!grid) return;
    grid->ForEachTile([](NewGridTile& tile) { tile.LoadMazeData(); });
}

void MazeGridSpawner::StopAllProcess() {
    // Must come before the timer is cleared below, as the timer is the sign that the level still
    // needs restoring.
    if (mazePlayTimer > 0) RestoreLevel();
    StopRoutine("MazeTimerCount");
    if (IsInvoking("EndMazeGame")) {  // quit while leaving: the vehicle is freed now
        CancelInvoke("EndMazeGame");
        EndMazeGame();
    }
    mazePlayTimer = 0;
    SetTimerText("");
}

void MazeGridSpawner::SetTimerText(const std::string& value) {
    engine::GameObject* g = scene().Find(mazeTimerTxt);
    if (auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr) {
        t->text = value;
        // The countdown's plate shows while the maze counts.
        if (engine::Transform* plate = g->transform().parent())
            plate->gameObject().SetActive(!value.empty());
    } else {
        engine::log::WarningOnce("MazeGridSpawner.SetTimerText",
                                 "MazeGridSpawner: the maze countdown is missing from the screen");
    }
}

// `overlay` picks which of the grid builder's object ids to use. The lookup goes through the
// builder's scene because a static method has none of its own.
void MazeGridSpawner::ShowOverlay(engine::ObjectId NewGridSpawner::*overlay, bool shown) {
    NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    if (!grid) return;
    if (engine::GameObject* g = grid->scene().Find(grid->*overlay)) g->SetActive(shown);
}

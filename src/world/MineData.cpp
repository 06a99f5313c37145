/*
 * Starts a game and scatters the minerals over the mine. GameStartAndLoad either has the save
 * loaded or sets up a new mine, whose bands MineIndexSet places at random; NewUpdateTiles extends
 * an older mine and places only the deeper bands. Tiles are numbered row by row from 0, and that
 * number indexes mineTileNo, mineColorIndex and taken_. mineListIndex records the tiles filled by
 * the current placement, and taken_ marks the same tiles for quick lookup. Lists must have their
 * full size before ClearPlacement, and ClearPlacement must run before the bands are placed.
 */
#include "world/MineData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "account/PlayerLoginData.h"
#include "ads/PrimaryAdvertise.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ReserveNow.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/render/Screen.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "world/NewGridSpawner.h"

MineData* MineData::instance = nullptr;

namespace {

constexpr int kTargetFrameRate = 30;
constexpr int kStartingMoney = 200;

// The grid's columns and rows, or false (logged) when no grid builder is there.
bool GridSize(int& columns, int& rows,
              const std::source_location& where = std::source_location::current()) {
    // `where` defaults to the caller's position and is passed on, so the log names the method that
    // needed the grid and not this helper.
    const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance, where);
    if (!grid) return false;
    columns = grid->GridCollumns;
    rows = grid->GridRows;
    return true;
}

}  // namespace

void MineData::Awake() {
    engine::ClaimInstance(instance, this);
    engine::screen().neverSleep = true;
    engine::screen().targetFrameRate = kTargetFrameRate;
}

void MineData::OnDestroy() { engine::ReleaseInstance(instance, this); }

void MineData::GameStartAndLoad() {
    if (PrimaryAdvertise* ads = engine::Needed(PrimaryAdvertise::instance)) ads->LoadPrimaryAds();
    engine::Prefs& prefs = engine::prefs();
    // A nonzero flag means a game was started before, so the stored one is loaded and the new-game
    // setup below is skipped.
    if (prefs.GetInt(PrefKeys::Startgame.key) != 0) {
        if (SaveAndLoadData* save = engine::Needed(SaveAndLoadData::instance)) save->LoadData();
        return;
    }

    int columns = 0, rows = 0;
    // Comes before the flag is written: without a grid builder the flag stays 0, and the next
    // start still counts as a new game.
    if (!GridSize(columns, rows)) return;
    const auto total = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    mineTileNo.assign(total, 0);
    mineColorIndex.assign(total, 0);

    prefs.SetInt(PrefKeys::Startgame.key, 1);
    prefs.SetInt(PrefKeys::NewUpdate.key, 1);

    int credit = kStartingMoney;
    if (PlayerLoginData::isLogin) {
        // Added as long long and then clamped to the int range: 500 coins give 700, while a
        // balance near the int maximum stops at that maximum instead of overflowing.
        const long long start =
            static_cast<long long>(PlayerLoginData::totalCoins) + kStartingMoney;
        prefs.SetInt(PrefKeys::SaveMoney.key, static_cast<int>(std::clamp<long long>(
                                                  start, 0, std::numeric_limits<int>::max())));
        credit = prefs.GetInt(PrefKeys::SaveMoney.key);
    }
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->AddMoney(credit);
    if (MissionManage* missions = engine::Needed(MissionManage::instance))
        missions->FirstMissionSet();
    // Comes after both lists were filled with zeros, because placement writes only the tiles it
    // picks.
    MineIndexSet();
}

void MineData::MakeRoomForGame() {
    int columns = 0, rows = 0;
    if (!GridSize(columns, rows)) return;
    // One entry per tile is the most any of these lists needs; mineListIndex holds each placed
    // tile once.
    const auto total = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    engine::ReserveNow(mineTileNo, total);
    engine::ReserveNow(mineColorIndex, total);
    engine::ReserveNow(mineListIndex, total);
    engine::ReserveNow(taken_, total);
    if (SaveAndLoadData* save = engine::Needed(SaveAndLoadData::instance))
        save->MakeRoomForTiles(total);
}

void MineData::ClearPlacement() {
    mineListIndex.clear();
    // Takes its size from mineTileNo, so resize that list first. The contents already in
    // mineTileNo are left alone.
    taken_.assign(mineTileNo.size(), 0);
}

void MineData::MineIndexSet() {
    int columns = 0, rows = 0;
    if (!GridSize(columns, rows)) return;
    ClearPlacement();
    // Bands are served in list order: where two overlap, the earlier one picks first and the later
    // one draws from the tiles left over.
    for (const MineralsSpawnRange& band : mineralsSpawnObj) PlaceBand(band, columns);
    if (SaveAndLoadData* save = engine::Needed(SaveAndLoadData::instance)) save->TileListData();
}

void MineData::NewUpdateTiles() {
    int columns = 0, rows = 0;
    if (!GridSize(columns, rows)) return;
    // A 300-row save grows by the deeper rows. Growing to the whole grid, not
    // by a fixed count, keeps both lists one entry per tile even when a
    // damaged save came in short.
    const auto total = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // Only grows, never shrinks, so existing tiles keep their content and the added ones start at
    // 0. At 100 columns, going from 300 to 500 rows takes the list from 30,000 to 50,000 entries.
    if (mineTileNo.size() < total) mineTileNo.resize(total, 0);
    if (mineColorIndex.size() < total) mineColorIndex.resize(total, 0);

    // Only what this placement adds counts as taken: the bands from
    // prevMineralSpawnNo on lie below row 300, where every tile is new.
    ClearPlacement();
    for (std::size_t i = prevMineralSpawnNo; i < mineralsSpawnObj.size(); ++i) {
        PlaceBand(mineralsSpawnObj[i], columns);
    }
    if (SaveAndLoadData* save = engine::Needed(SaveAndLoadData::instance)) save->NewTileUpdate();
}

void MineData::PlaceBand(const MineralsSpawnRange& band, int C) {
    // Band rows count from 1, tile numbers from 0. With 100 columns, rows 3 to 5 give lo = 200 and
    // hi = 500, so tiles 200 to 499 are drawn from.
    const int lo = C * (band.minRow - 1);
    const int hi = C * band.maxRow;
    SyncTaken();
    const int taken = CountTaken(lo, hi);
    const int n = std::min(hi - lo - taken, band.totalItem);
    GenerateUniqueRandomNumber(n, lo, hi, band.mineralsIndex);
}

void MineData::SyncTaken() {
    // Equal sizes count as up to date, since placing a tile updates taken_ and mineListIndex
    // together. After a resize the marks are rebuilt from mineListIndex, skipping numbers outside
    // the mine.
    if (taken_.size() == mineTileNo.size()) return;
    taken_.assign(mineTileNo.size(), 0);
    for (const int k : mineListIndex) {
        if (k >= 0 && static_cast<std::size_t>(k) < taken_.size())
            taken_[static_cast<std::size_t>(k)] = 1;
    }
}

int MineData::CountTaken(int lo, int hi) const {
    const int size = static_cast<int>(taken_.size());
    // Both ends are inclusive and clamped to the list; 200 to 499 looks at 300 entries. An empty
    // list makes hi -1 and returns 0.
    lo = std::max(lo, 0);
    hi = std::min(hi, size - 1);
    if (lo > hi) return 0;
    return static_cast<int>(std::count(taken_.begin() + lo, taken_.begin() + hi + 1, 1));
}

void MineData::GenerateUniqueRandomNumber(int noOfGenerate, int minCapacity, int maxCapacity,
                                          int setIndex) {
    if (noOfGenerate <= 0) return;
    SyncTaken();
    // The smaller of the two sizes, because the loop below writes to both lists with the same
    // index.
    const int size = static_cast<int>(std::min(mineTileNo.size(), taken_.size()));
    if (minCapacity < 0 || maxCapacity > size) {
        // A band reaching outside the mine would write past the mine lists.
        engine::log::Error("MineData: tiles " + std::to_string(minCapacity) + " to " +
                           std::to_string(maxCapacity - 1) + " lie outside the mine of " +
                           std::to_string(size) + " tiles; only the part inside is used");
        minCapacity = std::max(minCapacity, 0);
        maxCapacity = std::min(maxCapacity, size);
    }
    if (minCapacity >= maxCapacity) return;
    // Drawing until a free tile turns up never ends when none is free: ask for
    // no more than there are.
    const int free = maxCapacity - minCapacity - CountTaken(minCapacity, maxCapacity - 1);
    // With 300 tiles in range, 290 of them taken and 25 wanted, only 10 are placed.
    const int count = std::min(noOfGenerate, free);

    engine::Random& random = scene().random();
    // `placed` advances only when a free tile was hit; a taken one is simply drawn again. Marking
    // the tile at once keeps later draws, and later bands, from overwriting it.
    for (int placed = 0; placed < count;) {
        const int k = random.Range(minCapacity, maxCapacity);
        if (taken_[static_cast<std::size_t>(k)]) continue;
        taken_[static_cast<std::size_t>(k)] = 1;
        mineTileNo[static_cast<std::size_t>(k)] = setIndex;
        mineListIndex.push_back(k);
        ++placed;
    }
}

#include "persistence/SaveAndLoadData.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "account/PlayerLoginData.h"
#include "economy/InventoryManage.h"
#include "economy/ItemInventory.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ReserveNow.h"
#include "engine/SingleInstance.h"
#include "engine/Storage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PrefKeys.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "powers/specialPowerManage.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineData.h"
#include "world/NewGridSpawner.h"

SaveAndLoadData* SaveAndLoadData::instance = nullptr;

namespace {

namespace fs = std::filesystem;

// A save with at most this many tile pairs describes the 300-row mine.
constexpr std::size_t kMaxPairsOf300RowSave = 49'999;

constexpr const char* kProblemTitle = "save_problem";

/// The mine lists' owner, or nullptr (logged with the caller's place).
MineData* Mine(const std::source_location& where = std::source_location::current()) {
    return engine::Needed(MineData::instance, where);
}

bool InRange(int index, const std::vector<int>& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

void SaveAndLoadData::Awake() { engine::ClaimInstance(instance, this); }

void SaveAndLoadData::Update() { ReportSaves(); }

void SaveAndLoadData::OnDestroy() {
    // Quitting or leaving the scene: the last save reaches the disk first.
    writer_.Finish();
    for (const engine::storage::FileWriter::Outcome& outcome : writer_.TakeOutcomes()) {
        if (!outcome.written) {
            engine::log::Error("SaveAndLoadData: the game could not be saved: " + outcome.error);
        }
    }
    engine::ReleaseInstance(instance, this);
}

fs::path SaveAndLoadData::File() const { return saveFile.empty() ? PlayerInfoPath() : saveFile; }

// [SECTION] Tile changes while playing

void SaveAndLoadData::TileMineValueChange(int Tindex, int Mindex) {
    MineData* mine = Mine();
    if (!mine) return;
    if (!InRange(Tindex, mine->mineTileNo)) {
        // A tile outside the mine would add a pair no tile owns.
        engine::log::Warning("SaveAndLoadData: tile " + std::to_string(Tindex) +
                             " is outside the mine; its content is not recorded");
        return;
    }
    gridIndex.Set(Tindex, Mindex);
    mine->mineTileNo[static_cast<std::size_t>(Tindex)] = Mindex;
}

void SaveAndLoadData::TileColorChange(int Tindex, int Cindex) {
    MineData* mine = Mine();
    if (!mine) return;
    if (!InRange(Tindex, mine->mineColorIndex)) {
        engine::log::Warning("SaveAndLoadData: tile " + std::to_string(Tindex) +
                             " is outside the mine; its colour is not recorded");
        return;
    }
    gridColor.Set(Tindex, Cindex);
    mine->mineColorIndex[static_cast<std::size_t>(Tindex)] = Cindex;
}

// [SECTION] Saving

void SaveAndLoadData::SaveData() {
    if (gridIndex.empty()) {
        engine::log::Warning(
            "SaveAndLoadData: no game started or loaded; the save is left as it is");
        return;
    }
    engine::Prefs& prefs = engine::prefs();
    if (PlayerLoginData::isLogin && prefs.GetInt(PrefKeys::newGameInstall.key) == 0) {
        prefs.SetInt(PrefKeys::newGameInstall.key, 1);
    }

    // A copy of the record goes to the writer thread, which encodes and
    // writes it while the game plays on and changes the tiles.
    const fs::path file = File();
    writer_.Write(file, [this, file, record = Record()](std::string& error) {
        return Write(file, record, error);
    });
}

playerDataStore SaveAndLoadData::Record() const {
    playerDataStore r;
    r.gridData = gridIndex;
    r.gridColorData = gridColor;
    if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) vehicle->Store(r);
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->Store(r);
    r.storeMoney = engine::prefs().GetInt(PrefKeys::SaveMoney.key);
    UpgradeItemIndex::Store(r);
    if (MissionManage* missions = engine::Needed(MissionManage::instance))
        r.missionList = IntList::FromItems(missions->missionData);
    InventoryManage::Store(r);
    playerTravelPosition::Store(r);
    specialPowerManage::Store(r);

    return r;
}

void SaveAndLoadData::FinishSaving() {
    writer_.Finish();
    ReportSaves();
}

void SaveAndLoadData::ReportSaves() {
    for (const engine::storage::FileWriter::Outcome& outcome : writer_.TakeOutcomes()) {
        if (outcome.written) {
            engine::log::Info("SaveData");
        } else {
            ReportFailedSave(outcome.error);
        }
    }
}

void SaveAndLoadData::ReportFailedSave(const std::string& error) const {
    engine::log::Error("SaveAndLoadData: the game could not be saved: " + error);
    // The files on disk are untouched: an earlier save stays the one to load,
    // and only then may the player be told so.
    const fs::path file = File();
    std::string why;
    const bool earlierSave =
        ReadPlayerInfo(file, why) || ReadPlayerInfo(PlayerInfoBackupPath(file), why);
    GeneralMessagePopUp::Show(kProblemTitle, earlierSave ? "save_failed" : "save_failed_first");
}

bool SaveAndLoadData::SavedGameExists() {
    const fs::path file = instance ? instance->File() : PlayerInfoPath();
    if (instance && instance->writer_.Busy()) return true;  // a save on its way to the disk
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec)) ||
           fs::exists(fs::symlink_status(PlayerInfoBackupPath(file), ec));
}

std::optional<SaveAndLoadData::FileStamp> SaveAndLoadData::StampOf(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    const fs::file_time_type time = fs::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return FileStamp{size, time};
}

bool SaveAndLoadData::LinkAsBackup(const fs::path& file) {
    const fs::path backup = PlayerInfoBackupPath(file);
    const fs::path temp = engine::storage::TemporaryName(backup);
    std::error_code ec;
    // A second name for the same file, swapped in whole: the backup is never
    // half there, and the new save then replaces only the main name.
    fs::create_hard_link(file, temp, ec);
    if (!ec) fs::rename(temp, backup, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return fs::exists(backup, ec);
}

bool SaveAndLoadData::Write(const fs::path& file, const playerDataStore& record,
                            std::string& error) {
    const std::vector<std::uint8_t> bytes = EncodePlayerInfo(record);
    // The full check reads and decodes the old save before it may become the
    // backup. A save this run wrote or read, unchanged since, is known to be
    // good: it becomes the backup as it is.
    const std::optional<FileStamp> now = StampOf(file);
    bool written = false;
    if (now && goodFile_ && *now == *goodFile_ && LinkAsBackup(file)) {
        written = engine::storage::ReplaceFile(file, bytes, &error);
    } else {
        written = WritePlayerInfo(file, bytes, error);
    }
    goodFile_ = written ? StampOf(file) : std::nullopt;
    return written;
}

void SaveAndLoadData::SaveGame() {
    if (instance) {
        instance->SaveData();
    } else {
        engine::log::Error("the game was not saved: no SaveAndLoadData in the scene");
    }
}

// [SECTION] Loading

void SaveAndLoadData::Start() {
    // Said now, on the menu, rather than first when a game is lost at its first save.
    std::string error;
    if (!engine::storage::CanWrite(File().parent_path(), &error)) {
        engine::log::Error(
            "SaveAndLoadData: the data directory cannot be written, no game "
            "will be saved: " +
            error);
        GeneralMessagePopUp::Show(kProblemTitle, "save_dir_unwritable");
    }
}

void SaveAndLoadData::LoadData() {
    lastLoadProblem = LoadProblem::None;
    keptAsideFile.clear();
    if (!Mine()) return;
    std::optional<playerDataStore> record = ReadSave(File());
    if (!record) {
        // No game to continue: none was ever saved, or the player was told why.
        if (lastLoadProblem == LoadProblem::None) SetNewGame();
        engine::log::Info("LoadData");
        return;
    }
    ApplyRecord(*record);
    engine::log::Info("LoadData");
}

std::optional<playerDataStore> SaveAndLoadData::ReadSave(const fs::path& file) {
    FinishSaving();  // the newest save is the one to read
    goodFile_.reset();
    std::error_code ec;
    const bool hasFile = fs::exists(fs::symlink_status(file, ec));
    std::string error;
    if (hasFile) {
        if (std::optional<playerDataStore> record = ReadPlayerInfo(file, error)) {
            goodFile_ = StampOf(file);
            return record;
        }
        engine::log::Error("SaveAndLoadData: the save cannot be read: " + error);
    }

    // The save is missing or damaged: a backup that reads is the game.
    const fs::path backup = PlayerInfoBackupPath(file);
    const bool hasBackup = fs::exists(fs::symlink_status(backup, ec));
    std::optional<std::vector<std::uint8_t>> backupBytes;
    std::optional<playerDataStore> restored;
    if (hasBackup) {
        backupBytes = engine::storage::ReadFile(backup, &error);
        if (backupBytes) restored = DecodePlayerInfo(*backupBytes, error);
        if (!restored) engine::log::Error("SaveAndLoadData: the backup cannot be read: " + error);
    }
    if (restored) {
        // The backup is never touched: until its copy is in place it is the game.
        engine::storage::BackupRestore restore(file, std::move(*backupBytes));
        if (restore.Run(&error)) {
            goodFile_ = StampOf(file);
            keptAsideFile = restore.keptAside();
            engine::log::Warning("SaveAndLoadData: the backup was restored as " + file.string() +
                                 (keptAsideFile.empty()
                                      ? std::string()
                                      : "; the damaged save is kept as " + keptAsideFile.string()));
        } else {
            // The game is played from the backup, which stays as it is; the
            // next save keeps it aside before it writes.
            engine::log::Error("SaveAndLoadData: the backup could not be restored: " + error);
        }
        lastLoadProblem = LoadProblem::BackupRestored;
        GeneralMessagePopUp::Show(kProblemTitle,
                                  hasFile ? "save_restored" : "save_restored_missing");
        return restored;
    }
    // A backup that does not read would be pushed out by the next good save:
    // it is kept aside.
    if (hasBackup) engine::storage::KeepAside(backup);
    if (!hasFile) return std::nullopt;  // no game was ever saved: a new one

    // The unreadable file is the player's: it goes aside, never under a new save.
    keptAsideFile = engine::storage::KeepAside(file);
    lastLoadProblem = LoadProblem::Unreadable;
    // Nothing of a previous game in this run may be saved as this one, and
    // Load Game now offers a new game.
    gridIndex = IntDictionary{};
    gridColor = IntDictionary{};
    engine::prefs().SetInt(PrefKeys::Startgame.key, 0);
    GeneralMessagePopUp::Show(kProblemTitle, "save_unreadable");
    return std::nullopt;
}

void SaveAndLoadData::ApplyRecord(playerDataStore& r) {
    engine::Prefs& prefs = engine::prefs();
    // Money. Logged in with the account's coins not merged yet, the balance
    // the login merged is kept and the save's figure is not used.
    if (!PlayerLoginData::isLogin || prefs.GetInt(PrefKeys::newGameInstall.key) != 0) {
        prefs.SetInt(PrefKeys::SaveMoney.key, r.storeMoney);
    } else {
        prefs.SetInt(PrefKeys::newGameInstall.key, 1);
    }

    // The mine lists are rebuilt from the stored order alone.
    const std::size_t savedPairs = r.gridData.size();
    MineData& mine = *MineData::instance;
    mine.mineTileNo.clear();
    mine.mineColorIndex.clear();
    mine.mineTileNo.reserve(r.gridData.size());
    mine.mineColorIndex.reserve(r.gridColorData.size());
    for (const auto& pair : r.gridData.pairs) mine.mineTileNo.push_back(pair.second);
    for (const auto& pair : r.gridColorData.pairs) mine.mineColorIndex.push_back(pair.second);
    // Adding the stored pairs one by one to new dictionaries is what FromPairs
    // records (the reader refused repeated keys).
    gridIndex = IntDictionary::FromPairs(std::move(r.gridData.pairs));
    gridColor = IntDictionary::FromPairs(std::move(r.gridColorData.pairs));

    // Each owner takes its values; the screen last, as it shows what the
    // others hold (the vehicle's look, the teleport point).
    UpgradeItemIndex::Load(r);
    if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) vehicle->Load(r);
    if (MissionManage* missions = engine::Needed(MissionManage::instance)) {
        missions->missionData = r.missionList.items;
        missions->LoadMissionValue();
    }
    InventoryManage::Load(r);
    playerTravelPosition::Load(r);
    specialPowerManage::Load(r);
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->Load(r);

    if (prefs.GetInt(PrefKeys::NewUpdate.key) == 0 && savedPairs <= kMaxPairsOf300RowSave) {
        // A save of the 300-row mine: the deeper rows are placed, join the
        // dictionaries and are saved (NewTileUpdate) before the set-up pass.
        mine.NewUpdateTiles();
        prefs.SetInt(PrefKeys::NewUpdate.key, 1);
    }
    SpawnItems();
}

// [SECTION] New game

void SaveAndLoadData::SetNewGame() {
    engine::Prefs& prefs = engine::prefs();
    prefs.SetInt(PrefKeys::FirstTimeGame.key, 1);
    prefs.SetInt(PrefKeys::newGameInstall.key, 0);
    prefs.SetInt(PrefKeys::Startgame.key, 0);
    if (MineData* mine = Mine()) mine->GameStartAndLoad();
}

void SaveAndLoadData::TileListData() {
    MineData* mine = Mine();
    if (!mine) return;
    NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    if (!grid) return;
    const int C = grid->GridCollumns;
    totalTile = grid->GridRows * C;
    const auto total = static_cast<std::size_t>(std::max(totalTile, 0));
    if (mine->mineTileNo.size() != total || mine->mineColorIndex.size() != total) {
        engine::log::Warning(
            "SaveAndLoadData.TileListData: the mine lists do not match the grid; "
            "they are fitted to it");
        mine->mineTileNo.resize(total, 0);
        mine->mineColorIndex.resize(total, 0);
    }

    // Keys in tile order, as the phone adds them; the top rows revealed.
    std::vector<int>& colours = mine->mineColorIndex;
    const auto revealed =
        std::min(total, static_cast<std::size_t>(std::max(shadowTileStartRow * C, 0)));
    std::fill(colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(revealed), 1);
    std::fill(colours.begin() + static_cast<std::ptrdiff_t>(revealed), colours.end(), 0);
    gridColor.AssignInKeyOrder(colours);
    gridIndex.AssignInKeyOrder(mine->mineTileNo);

    ResetAllData();
    grid->SetGameData();
    if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) vehicle->NewGameData();
    SpecialPower::MazeLevelSetforPlayer();
    SaveData();
}

void SaveAndLoadData::MakeRoomForTiles(std::size_t tiles) {
    engine::ReserveNow(gridIndex.pairs, tiles);
    engine::ReserveNow(gridColor.pairs, tiles);
}

void SaveAndLoadData::NewTileUpdate() {
    MineData* mine = Mine();
    if (!mine) return;
    NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    if (!grid) return;
    const int C = grid->GridCollumns;
    totalTile = grid->GridRows * C;
    if (mine->mineTileNo.size() < static_cast<std::size_t>(totalTile) ||
        mine->mineColorIndex.size() < static_cast<std::size_t>(totalTile)) {
        engine::log::Error("SaveAndLoadData.NewTileUpdate: the mine lists were not extended");
        return;
    }
    // Every tile not in the dictionaries yet joins them in index order: the
    // rows below the old mine hidden, and tiles a save came in short of with
    // what the mine lists hold. Which keys are there is looked up once; a
    // search per new tile would cost seconds.
    const int oldTiles = MineData::prevTotalRows * C;
    const auto present = [&](const IntDictionary& d) {
        std::vector<bool> has(static_cast<std::size_t>(totalTile), false);
        for (const auto& [key, value] : d.pairs) {
            if (key >= 0 && key < totalTile) has[static_cast<std::size_t>(key)] = true;
        }
        return has;
    };
    const std::vector<bool> hasColour = present(gridColor);
    const std::vector<bool> hasContent = present(gridIndex);
    for (int i = 0; i < totalTile; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!hasColour[k]) {
            const int colour = i < oldTiles ? mine->mineColorIndex[k] : 0;
            gridColor.Add(i, colour);
            mine->mineColorIndex[k] = colour;
        }
        if (!hasContent[k]) gridIndex.Add(i, mine->mineTileNo[k]);
    }
    SaveData();
}

void SaveAndLoadData::ResetAllData() {
    specialPowerManage::currentMazeNo = 0;
    PlayerMovement::playerUpgradeIndex = 0;
    if (PlayerMovement* movement = engine::Needed(PlayerMovement::instance))
        movement->PlayerSPChange(0);
    playerTravelPosition::NewGameTravelPoint();
    if (GuiManage* gui = engine::Needed(GuiManage::instance))
        gui->LoadTeleportObj();  // no marker left in the mine
    UpgradeItemIndex::Reset();
    InventoryManage::Reset();
    GuiManage::totalOsmiumCollect = 0;
    engine::Prefs& prefs = engine::prefs();
    for (const PrefKey& key : PrefKeys::all) {
        if (key.resetAtNewGame) prefs.SetInt(key.key, 0);
    }
}

void SaveAndLoadData::SpawnItems() {
    NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    if (!grid) return;
    if (ItemInventory* bar = engine::Needed(ItemInventory::instance))
        bar->OpenInventory();  // the game's counts
    grid->SetGameData();
}

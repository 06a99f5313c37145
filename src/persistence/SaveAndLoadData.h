#pragma once
// The saved game. SaveAndLoadData keeps the two saved dictionaries (tile
// content and tile colour by flat tile index) in step with MineData's mine
// lists while a game runs, writes "PlayerInfo.dat" from every value's owner,
// reads it back at Load Game and hands each value to its owner, and prepares
// a new game's saved state with the reset of everything a new game starts
// from. A single instance, reached through `instance`.
//
// Saving is safe: the file is replaced atomically and the previous good save
// is kept as "PlayerInfo.dat.bak". A save that is missing or cannot be read is
// never written over: a backup that reads is restored in its place (the
// damaged file kept as "PlayerInfo.dat.bad-<n>") and loaded; with none, a
// damaged save is moved aside, the player is told and offered a new game
// ("Startgame" goes to 0). `lastLoadProblem` says which. Whether a saved game
// exists is the files' to say (SavedGameExists), never the settings'.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/FileWriter.h"
#include "persistence/IntDictionary.h"
#include "persistence/playerDataStore.h"

class SaveAndLoadData : public engine::Component {
  public:
    static SaveAndLoadData* instance;

    /// The account's stored-coin figure sent with a registration; always -1.
    static inline int totalStoreCoin = -1;

    /// Rows at the top that start revealed in a new game.
    int shadowTileStartRow = 3;
    /// Content number per flat tile index (saved as gridData), in index order.
    IntDictionary gridIndex;
    /// Colour index per flat tile index (saved as gridColorData).
    IntDictionary gridColor;
    /// GridRows x GridCollumns of the last new game or extension.
    int totalTile = 0;

    /// The save file; empty: PlayerInfoPath() in the data directory.
    std::filesystem::path saveFile;

    /// What the last LoadData found wrong with the save, for the menu.
    enum class LoadProblem {
        None,            // read as it was, or there was none (a new game)
        BackupRestored,  // missing or unreadable; the backup was put in its place and loaded
        Unreadable,      // unreadable and no readable backup: nothing loaded
    };
    LoadProblem lastLoadProblem = LoadProblem::None;
    /// Where the unreadable save was moved (empty when none was, or the move failed).
    std::filesystem::path keptAsideFile;

    void Awake() override;
    /// Tells the player of a save that could not be written.
    void Update() override;
    /// Tells the player on the menu when the data directory cannot be written.
    void Start() override;
    /// Waits for the save being written (quitting, leaving the scene).
    void OnDestroy() override;

    /// A tile's content changed (drilled out, blasted): dictionary and mine list.
    void TileMineValueChange(int Tindex, int Mindex);
    /// A tile's colour index changed (revealed, drilled): dictionary and mine list.
    void TileColorChange(int Tindex, int Cindex);

    /// Saves every owner's values: a copy of the record is taken at once, and
    /// encoded and written by the writer thread (see FileWriter), so the
    /// frame never waits for the encoding or the disk; a write that fails is
    /// told to the player at the next Update.
    /// Does nothing (logged) while no game has been started or loaded, so
    /// that an empty mine never replaces a save.
    void SaveData();
    /// The saved record of the game as it stands: the dictionaries and every
    /// owner's values, what SaveData hands to the writer.
    playerDataStore Record() const;
    /// Waits until the saves handed to the writer are on the disk, and tells
    /// the player of one that failed. Reading the save waits the same way.
    void FinishSaving();
    /// SaveData on the scene's save; with none in the scene the save is
    /// logged as not written. For the game's save moments (a sale, game over,
    /// the pause menu, coins from the account).
    static void SaveGame();
    /// Whether a game was started: a save or its backup is in the data
    /// directory (the scene's save file when there is a scene). The menu
    /// offers Load game by it, and Load game then loads rather than starts a
    /// new game; a file that turns out unreadable is dealt with, and the
    /// player told, by the load.
    static bool SavedGameExists();
    /// Load Game: reads the save and hands every value to its owner, extends
    /// a 300-row save, and starts the tile set-up pass; with no save file it
    /// starts a new game. An unreadable save: see the file comment.
    void LoadData();
    /// Load Game without a save file: the new-game preferences, then the game
    /// start, which now takes the new-game path.
    void SetNewGame();
    /// After a new game's placement: the saved dictionaries from the mine
    /// lists (the top `shadowTileStartRow` rows revealed), the new-game reset,
    /// the tile set-up pass, the vehicle's new-game gauges, the maze level and
    /// the first save.
    void TileListData();
    /// Takes the memory of dictionaries of `tiles` pairs now (MineData's
    /// MakeRoomForGame), so that TileListData fills them without waiting.
    void MakeRoomForTiles(std::size_t tiles);
    /// After the extension of a 300-row save placed its bands: the new rows
    /// join the dictionaries, hidden, and the game is saved.
    void NewTileUpdate();
    /// The reset of a new game: maze progress, the vehicle's look, the
    /// teleport point, upgrades, consumables, the osmium count and the
    /// new-game preference flags.
    void ResetAllData();
    /// Starts the tile set-up pass (NewGridSpawner.SetGameData).
    void SpawnItems();

  private:
    /// Size and modification time of a file, to tell whether it changed.
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> StampOf(const std::filesystem::path& file);

    std::filesystem::path File() const;
    /// Encodes and writes a record, on the writer thread; false (with the
    /// reason) when the file could not be written.
    bool Write(const std::filesystem::path& file, const playerDataStore& record,
               std::string& error);
    /// Logs the saves the writer finished and tells the player of a failed one.
    void ReportSaves();
    /// Makes the save at `file`, known to be good, the backup without reading it.
    static bool LinkAsBackup(const std::filesystem::path& file);
    /// The record of the save file; when the file is missing or unreadable
    /// and the backup reads, the backup's, restored in its place (the player
    /// told). nullopt when neither reads: with `lastLoadProblem` None there
    /// was never a save, with Unreadable the player was told.
    std::optional<playerDataStore> ReadSave(const std::filesystem::path& file);
    /// Logs a failed save and tells the player whether an earlier save is left.
    void ReportFailedSave(const std::string& error) const;
    void ApplyRecord(playerDataStore& record);

    /// The save file as this run last wrote or read it whole; a file that
    /// still matches needs no second reading before it becomes the backup.
    /// The writer thread's while a save is pending; the main thread touches
    /// it only after the writer has finished.
    std::optional<FileStamp> goodFile_;
    /// Writes one save at a time; a newer save handed over while one waits
    /// takes its place, since only the newest game is worth writing. Each
    /// write is whole or not at all, so the file holds the old game or the
    /// new one, never a mix. Last, so that it goes first, writing what waits:
    /// its thread uses the members above.
    engine::storage::FileWriter writer_;
};

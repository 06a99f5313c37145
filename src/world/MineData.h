#pragma once
// The mine lists and the game start. MineData owns, per flat tile index
// (row x GridCollumns + column), the content number (`mineTileNo`) and the
// colour index (`mineColorIndex`) of every tile; the save keeps its two
// dictionaries in step with them. Once per new game it scatters the contents
// over the mine band by band (`MineIndexSet`), and it extends saves made when
// the mine had only 300 rows (`NewUpdateTiles`). A single instance, reached
// through `instance`; the grid size comes from NewGridSpawner's instance.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "world/Minerals.h"
#include "world/MineralsSpawnRange.h"
#include "world/TileClassification.h"

class MineData : public engine::Component {
  public:
    static MineData* instance;

    /// The 300-row mine had this many depth bands; an extended save places
    /// the bands from this index on (GamePlayManage's fixed values).
    static constexpr int prevMineralSpawnNo = 35;
    static constexpr int prevTotalRows = 300;

    // Configuration (assets/config/mine.json, see MineConfig).
    std::vector<Minerals> mineObj;                     // the catalogue, by cargo slot
    std::vector<MineralsSpawnRange> mineralsSpawnObj;  // depth bands, in placement order
    TileClassification classification;                 // the lists the tiles classify by

    /// Flat indexes that received content during the current placement, in
    /// order; only the placement changes it.
    std::vector<int> mineListIndex;
    std::vector<int> mineTileNo;
    std::vector<int> mineColorIndex;

    /// Claims the instance; the screen is kept awake at 30 frames per second.
    void Awake() override;
    void OnDestroy() override;

    /// Begins a game: loads the save when the preference "Startgame" says one
    /// exists, otherwise a new game with the starting money and fresh placement.
    void GameStartAndLoad();
    /// Takes the memory that a new game's lists and the save's dictionaries
    /// fill, now, while the menu waits for the player: New game's frame then
    /// does not wait for fresh memory (see engine/ReserveNow.h).
    void MakeRoomForGame();
    /// Scatters every band over a new game's mine, then hands the mine lists to
    /// the save (SaveAndLoadData::TileListData).
    void MineIndexSet();
    /// Puts `setIndex` on `noOfGenerate` distinct tiles drawn uniformly from
    /// minCapacity <= k < maxCapacity that this placement has not given
    /// content yet. Asking for more tiles than are free fills the free ones.
    void GenerateUniqueRandomNumber(int noOfGenerate, int minCapacity, int maxCapacity,
                                    int setIndex);
    /// A loaded save of the 300-row mine: both lists grow to the whole grid
    /// (new tiles earth and hidden), the bands from prevMineralSpawnNo on are
    /// placed, and the save takes the new rows (SaveAndLoadData::NewTileUpdate).
    void NewUpdateTiles();

  private:
    // Steps 2.1-2.4 of a placement for one band; C is GridCollumns.
    void PlaceBand(const MineralsSpawnRange& band, int C);
    void ClearPlacement();
    // taken_ follows mineListIndex again after the mine lists were replaced.
    void SyncTaken();
    // Entries of mineListIndex in lo..hi, both ends included.
    int CountTaken(int lo, int hi) const;

    // One flag per flat index: taken by this placement. Mirrors mineListIndex
    // so that a draw tests membership at once instead of searching the list.
    std::vector<std::uint8_t> taken_;
};

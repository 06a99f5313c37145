#pragma once
// One cell of the mine: its place in the grid, its content number and its
// colour index (0 hidden, 1 revealed, 2 drilled), the kind flags the content
// gives it, and its sprite, tint and minimap dot. A mine has ~50,000 of
// them, so a tile has no per-frame hook and shares its art (sprite names,
// tints, effect templates) with every other tile of its grid.
//
// A tile is plain data held by its row (NewGridRow::tiles), knowing its grid
// (NewGridRowContainer): no scene object of its own. Its place is its cell of
// the grid's layout; its sprite, its minimap dot and its trigger zone are its
// cell (colomIndex, rowIndex) of the grid's tile pictures, minimap dots and
// trigger cells, and the grid hands it the vehicle's arrival
// (OnTriggerEnter2D). What it spawns (a special-power or osmium button, the
// drilling and blast effects) goes under its row at the tile's place; its
// timed colour change is a routine of its grid, keyed by its cell.
//
// When the vehicle comes, its front zone (layer 10) reaches the tile first,
// as the move towards it starts: drilling effects, the reveal around, the
// vehicle's grid position and speed, the fuel burnt. Its body zone (layer 9)
// arrives halfway: the tile turns drilled, the depth is shown, and the
// content is taken once (cargo, hull damage, fuel, gem, osmium), with every
// change recorded for the save. A power tile keeps its content until its
// button is used.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "world/Minerals.h"

namespace engine {
class CellGridRenderer;
class GameObject;
class Scene;
class TriggerZone;
}  // namespace engine

class NewGridRow;
class NewGridRowContainer;

class NewGridTile {
  public:
    /// What every tile of a grid looks like: shared, read-only.
    struct Art {
        std::string topTileSprite;                             // row 0, whatever it holds
        std::array<std::string, Minerals::kTypeCount> mineSp;  // sprite by content number
        std::array<engine::Color, 3> spColors;                 // tile tint by colour index
        std::array<engine::Color, 3> miniSpColors;             // minimap dot, hidden / drilled
        std::array<engine::Color, Minerals::kTypeCount> mineralClr;  // minimap dot when revealed
        // Effect templates by name; empty: no effect.
        std::string drillMineSmoke, drilStoneSmoke, drilMine, drilStone;
        std::string sonarPulseParti, blastExploParti, laserBlastParti;
    };

    int colomIndex = 0;
    int rowIndex = 0;
    int tileIndex = 0;  // row x GridCollumns + column: the index into MineData's lists
    int mineValue = 0;  // content number; 0 once taken or destroyed
    int colorIndex = 0;
    bool isMine = false;
    bool isStone = false;  // a stone, or osmium not drilled yet
    bool isFuel = false;
    bool isGem = false;
    bool isSpecialPower = false;
    bool isOsmium = false;  // osmium not collected yet

    bool mazeTile = false;  // belongs to a maze level's grid
    int mazeMineValue = 0, mazeColorIndex = 0;
    bool mazeIsMine = false, mazeIsStone = false;

    /// The button spawned on this tile (special power or osmium); invalid when none.
    engine::ObjectId powerSpawnObj;

    /// The grid the tile belongs to, set when the tile is built; nullptr in a
    /// slot whose tile is not built yet.
    NewGridRowContainer* grid = nullptr;

    // Parts of the grid's shared art (NewGridRowContainer::tileArt); empty
    // while the grid has none.
    const Art* art() const;
    std::string_view topTileSprite() const {
        return art() ? std::string_view(art()->topTileSprite) : std::string_view();
    }
    std::span<const std::string> mineSp() const {
        return art() ? std::span<const std::string>(art()->mineSp) : std::span<const std::string>();
    }
    std::span<const engine::Color> spColors() const { return Colors(&Art::spColors); }
    std::span<const engine::Color> miniSpColors() const { return Colors(&Art::miniSpColors); }
    std::span<const engine::Color> mineralClr() const { return Colors(&Art::mineralClr); }

    /// The pictures of its grid that draw the tile's sprite and its minimap
    /// dot; nullptr where the grid draws none.
    engine::CellGridRenderer* spriteRenderer() const;
    engine::CellGridRenderer* minimapSPRenderer() const;

    /// Where the tile is in the world: its cell's centre in its grid.
    engine::Vec3 position() const;
    /// The row object the tile's buttons and effects go under.
    NewGridRow* row() const;
    engine::Scene& scene() const;

    /// Sets the tile up from MineData's two lists at `tileIndex`: kind flags,
    /// content, colour index, sprite, tint and minimap dot. A power tile gets
    /// (or re-arms) its button; a button left from before on any other tile,
    /// and an osmium button on any tile, is removed.
    void TileSet();

    /// Raises the colour index to `index` (tint, minimap dot, the change
    /// recorded for the save); a value not above the current one is ignored.
    /// Turning drilled outside the maze counts mission code 14.
    void SetTileSprite(int index);

    /// The minimap dot: the content's colour when `index` is 1 (revealed),
    /// else entry `index` of miniSpColors.
    void MinimapColorSet(int index);
    /// The dot's colour as the minimap draws it; clear on a grid without dots.
    engine::Color minimapColor() const;

    /// The tile's picture, by sprite name ("" a plain square), and its tint,
    /// as its grid draws them; "" and clear on a grid without pictures.
    void SetSprite(std::string_view name);
    std::string_view sprite() const;
    engine::Color tint() const;

    /// SetTileSprite(index) 0.2 s later (the reveals and blasts of many tiles).
    void TilecolorChange(int index);

    /// The vehicle's zones reach the tile (see the file comment); told by its grid.
    void OnTriggerEnter2D(engine::TriggerZone& other);

    /// Spawns the special-power pickup for content `mIndex` (22 + power
    /// number), or re-arms the one already on the tile.
    void SpecialPowerSet(int mIndex);
    /// The power of this tile was taken: an empty drilled tile, saved as such.
    void UseSpecialPower();

    /// Drilled osmium: shown revealed with its collect button, saved as
    /// osmium revealed; the break costs the hull 5 points.
    void OsmiumSetAndSpawn();
    /// The collect button on the tile, unless one is there already.
    void SpawnOsmium();
    /// The collect button was pressed: the osmium is counted and the tile
    /// becomes an empty drilled tile.
    void OsmiumCollect();

    /// A first-time message with no title: 0 the first mineral, 1 the first
    /// rock, 2 the end of the mine; other indexes show nothing.
    void GeneralMessage(int index);

    /// A maze tile keeps its configured state (called when the maze grid is
    /// made) and gets it back when the maze starts again; there the colour
    /// index may go down.
    void SaveMazeData();
    void LoadMazeData();

    /// Laser cut: an undrilled tile is drilled at once and emptied in memory,
    /// stones without damage to the vehicle.
    void LaserBlast();
    /// The tile loses what it holds, in memory only (a blast or the laser
    /// opened it): no content, no kind flag but osmium's and the power's.
    void ClearContent();

    /// One visit of a blast or a pulse (NewGridRowContainer), by `blastNo`:
    ///   1, 2  explosion; hidden osmium is broken free (OsmiumSetAndSpawn)
    ///         and keeps its colour; any other tile counts mission code 17
    ///         while not drilled, 20 / 21 as a Stone / HeavyStone, and turns
    ///         `colorNo` 0.2 s later
    ///   3     sonar ring, then `colorNo` 0.2 s later
    ///   4     `colorNo` 0.2 s later
    ///   any other: nothing.
    void TileBlockBlast(int colorNo, int blastNo);
    /// The resource upgrade: a mineral of grade 11 or below becomes the next
    /// grade (Silver skips Osmium to Gold), sprite and saved content too; the
    /// minimap dot keeps its colour.
    void UpgradeResources();
    /// The blast destroyed the tile's content: emptied in memory and the
    /// empty content recorded for the save, as drilling records it (osmium
    /// broken free stays on record, waiting for its button).
    void BlastClear();

    // Effects from the pool, on the tile; a tile art without the template shows none.
    void DrillMine();
    void DrillStone();
    void SmokeDrillMine();
    void SmokeDrillStone();
    void SonarParticle();
    void BlastExplositionParicle();
    void LaserParticle();

  private:
    void Tint(int index);
    void SetDot(engine::Color color);
    void FrontZoneEnter();
    void BodyZoneEnter();
    /// Clears what a drilled tile no longer holds.
    void EndStep();
    /// The effect template the art names in `templateName` ("" for none).
    void Effect(std::string Art::*templateName);
    template <std::size_t N>
    std::span<const engine::Color> Colors(std::array<engine::Color, N> Art::*colors) const {
        return art() ? std::span<const engine::Color>(art()->*colors)
                     : std::span<const engine::Color>();
    }
    /// A copy of `templateName` under the tile's row, `offset` from the tile;
    /// nullptr for a template nobody registered.
    engine::GameObject* SpawnButton(const char* templateName, engine::Vec3 offset);
    /// `object` under the tile's row, `offset` from the tile, at scale 1.
    void PlaceOnTile(engine::GameObject& object, engine::Vec3 offset) const;
    /// The button remembered in powerSpawnObj while it is there and not going.
    engine::GameObject* SpawnedButton() const;
    void RecordContent(int Mindex);
    void RecordColor(int Cindex);
};

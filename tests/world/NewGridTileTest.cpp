/*
 * Checks how a mine tile turns its entry in the mine lists, a content code and a colour index,
 * into flags, sprite, tint and minimap dot, and how later changes travel back to the lists, the
 * save and the missions. The tests write an entry through one helper that has the tile read it,
 * then either look at the tile's state or drive it on by drilling, delayed colour changes or the
 * maze's save and load. Game time moves only when a test steps the scene, so delays can be checked
 * just before and just after they end.
 */
#include <gtest/gtest.h>

#include "MineFixture.h"
#include "art/TileArt.h"
#include "engine/render/SpriteRenderer.h"
#include "missions/MissionManage.h"
#include "powers/PowerStart.h"
#include "powers/SpecialPower.h"

namespace {

// One tile set up from the mine lists: a 3 x 2 mine, so row 0 is the top row
// and tile 4 (row 2, column 0) an ordinary one.
class NewGridTileTest : public MineFixture {
  protected:
    void SetUp() override {
        // The spawner builds on the first frame, so the zero-length step must come before a test
        // asks for a tile. Both lists need an entry for each of the 3 * 2 = 6 tiles, as they are
        // indexed by the flat tile index.
        MakeSpawner(3, 2);
        data_ = &MakeMineData();
        data_->mineTileNo.assign(6, 0);
        data_->mineColorIndex.assign(6, 0);
        scene_.Step(0);
        // These are the last indices, not counts: 3 rows give 2 and 2 columns give 1. They are set
        // by hand because no test here runs the spawner's SetGameData.
        container_->totalRow = 2;
        container_->totalColom = 1;
    }

    // Writes the lists first, since TileSet reads the tile's state from them. The cell must lie
    // inside the grid, as the pointer is not checked. The same cell gives the same live tile
    // again, so earlier references see the new state.
    NewGridTile& Set(int row, int colom, int content, int colour) {
        NewGridTile& tile = *container_->TileAt(row, colom);
        data_->mineTileNo[static_cast<std::size_t>(tile.tileIndex)] = content;
        data_->mineColorIndex[static_cast<std::size_t>(tile.tileIndex)] = colour;
        tile.TileSet();
        return tile;
    }

    // Listing the set flags in a fixed order lets one comparison also catch a flag that should be
    // off. Each word ends in a space, which the expected strings must repeat.
    static std::string Flags(const NewGridTile& t) {
        std::string s;
        if (t.isMine) s += "mine ";
        if (t.isStone) s += "stone ";
        if (t.isFuel) s += "fuel ";
        if (t.isGem) s += "gem ";
        if (t.isSpecialPower) s += "power ";
        if (t.isOsmium) s += "osmium ";
        return s;
    }

    MineData* data_ = nullptr;
};

}  // namespace

TEST_F(NewGridTileTest, ContentAndColourDecideTheKind) {
    struct Case {
        int content, colour;
        const char* flags;
        const char* sprite;
    };
    // Colour 2 takes the stone flag away but leaves BigFuel its fuel flag.
    const Case cases[] = {
        {Minerals::none, 0, "", "tile/none"},
        {Minerals::Coal, 1, "mine ", "tile/Coal"},
        {Minerals::erbium_tile, 0, "mine ", "tile/erbium_tile"},
        {Minerals::Stone, 0, "stone ", "tile/Stone"},
        {Minerals::newStone2, 1, "stone ", "tile/newStone2"},
        {Minerals::Stone, 2, "", "tile/Stone"},  // drilled: no longer a stone
        {Minerals::Fuel, 0, "fuel ", "tile/Fuel"},
        {Minerals::BigFuel, 2, "fuel ", "tile/BigFuel"},
        {Minerals::Painite, 1, "gem ", "tile/Painite"},
        {Minerals::Osmium, 0, "stone osmium ", "tile/Stone"},  // hidden osmium looks like stone
        {34, 1, "", "tile/none"},                              // in no list: earth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.content) + "/" + std::to_string(c.colour));
        // The same tile serves all cases, so flags left from the case before would show up as a
        // failure. Row 2 is used because row 0 shows the top sprite whatever its content.
        const NewGridTile& tile = Set(2, 0, c.content, c.colour);
        EXPECT_EQ(Flags(tile), c.flags);
        // The content code is kept as given even where the sprite hides it, as with osmium, or
        // where the code is in no list.
        EXPECT_EQ(tile.mineValue, c.content);
        EXPECT_EQ(tile.colorIndex, c.colour);
        EXPECT_EQ(tile.sprite(), c.sprite);
        EXPECT_EQ(tile.tint(), art::TileTint(c.colour));
    }
}

TEST_F(NewGridTileTest, APowerTileGetsItsButtonAndALeftoverButtonGoes) {
    NewGridTile& tile = Set(2, 1, Minerals::Laser_SP, 1);
    EXPECT_EQ(Flags(tile), "power ");
    engine::GameObject* button = scene_.Find(tile.powerSpawnObj);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "SpecialPower_Btn");
    // Under the tile's row, on the tile, and knowing its tile.
    EXPECT_EQ(button->transform().parent(), &tile.row()->transform());
    EXPECT_NEAR(button->transform().position().x, tile.position().x, 1e-4);
    EXPECT_NEAR(button->transform().position().y, tile.position().y, 1e-4);
    EXPECT_EQ(button->GetComponent<PowerStart>()->parentTile, &tile);
    EXPECT_EQ(button->GetComponent<PowerStart>()->powerIndex, 1);

    Set(2, 1, Minerals::Laser_SP, 1);  // set up again: the same button is re-armed
    EXPECT_EQ(scene_.Find(tile.powerSpawnObj), button);
    ASSERT_EQ(tile.row()->transform().childCount(), 1);

    Set(2, 1, Minerals::none, 2);  // the power was taken in an earlier game
    // A frame of no length lets the button's removal take effect before the children are counted.
    scene_.Step(0);
    EXPECT_EQ(tile.row()->transform().childCount(), 0);
}

TEST_F(NewGridTileTest, RowZeroShowsTheTopSpriteWhileItsDotFollowsTheContent) {
    const NewGridTile& top = Set(0, 1, Minerals::Gold, 1);
    EXPECT_TRUE(top.isMine);
    EXPECT_EQ(top.sprite(), "tile/top");
    // At colour 1 the dot shows the mineral; at colour 0, below, it takes the plain tint and does
    // not give the gold away.
    EXPECT_EQ(top.minimapColor(), art::MinimapColor(Minerals::Gold));

    const NewGridTile& hidden = Set(0, 0, Minerals::Gold, 0);
    EXPECT_EQ(hidden.minimapColor(), art::MinimapTint(0));
}

TEST_F(NewGridTileTest, TheColourIndexOnlyRisesAndEachRiseIsRecorded) {
    auto& missions = scene_.CreateObject("missions").AddComponent<MissionManage>();
    missions.missionObj.resize(1);
    missions.missionObj[0].missionIndex = Missions::clearMap;  // code 14
    missions.missionObj[0].total = 1000;
    SaveAndLoadData& save = MakeSave();
    NewGridTile& tile = Set(2, 0, Minerals::Silver, 0);

    tile.SetTileSprite(1);
    EXPECT_EQ(tile.minimapColor(), art::MinimapColor(Minerals::Silver));
    tile.SetTileSprite(2);
    tile.SetTileSprite(1);  // a late reveal never undoes drilling
    tile.SetTileSprite(2);
    EXPECT_EQ(tile.colorIndex, 2);
    EXPECT_EQ(tile.tint(), art::TileTint(2));
    EXPECT_EQ(tile.minimapColor(), art::MinimapTint(2));
    // Two rises reached the save's dictionary and the mine list.
    EXPECT_EQ(save.gridColor.pairs, (std::vector<IntDictionary::Pair>{{4, 2}}));
    // Of the four calls only 0 to 1 and 1 to 2 are rises, hence version 2. Both are stored under
    // flat index 2 * 2 + 0 = 4, the second replacing the first, so one pair remains.
    EXPECT_EQ(save.gridColor.version, 2);
    EXPECT_EQ(data_->mineColorIndex[4], 2);
    EXPECT_EQ(missions.missionObj[0].collect, 1);

    // In the maze, drilling counts no cleared tile.
    SpecialPower::isMazeSpecial = true;
    Set(2, 1, Minerals::none, 0).SetTileSprite(2);
    EXPECT_EQ(missions.missionObj[0].collect, 1);
}

TEST_F(NewGridTileTest, CellsOutsideTheGridHaveNoTile) {
    Set(2, 1, Minerals::HeavyStone, 1);
    VehicleGrid::Tile seen;
    ASSERT_TRUE(static_cast<const VehicleGrid&>(*container_).TileAt(2, 1, seen));
    EXPECT_EQ(seen.mineValue, Minerals::HeavyStone);
    EXPECT_TRUE(seen.isStone);
    // Each pair is one step past a different edge. Row and column need their own checks: (0, 2)
    // has flat index 0 * 2 + 2 = 2, which would wrongly name the tile at row 1, column 0.
    for (const auto& [row, colom] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
        EXPECT_EQ(container_->TileAt(row, colom), nullptr) << row << "," << colom;
        EXPECT_FALSE(static_cast<const VehicleGrid&>(*container_).TileAt(row, colom, seen));
    }
}

TEST_F(NewGridTileTest, AColourChangeComesAFifthOfASecondLaterAndNeverUndoesDrilling) {
    NewGridTile& tile = Set(2, 0, Minerals::Coal, 0);
    const double t0 = scene_.clock().time;
    tile.TilecolorChange(2);
    // Both changes fall due at 0.2 s; the request for 1 must not pull the tile back from 2.
    tile.TilecolorChange(1);  // a second diamond over the same tile, within the 0.2 s
    RunUntil(t0 + 0.19);
    EXPECT_EQ(tile.colorIndex, 0);
    RunUntil(t0 + 0.21);
    EXPECT_EQ(tile.colorIndex, 2);
    EXPECT_EQ(tile.tint(), art::TileTint(2));
}

TEST_F(NewGridTileTest, AMazeTileGetsItsConfiguredStateBack) {
    NewGridTile& tile = Set(2, 0, Minerals::Gold, 0);
    tile.mazeTile = true;
    tile.SaveMazeData();
    // Saving the maze state shows the mineral on the minimap although the colour index is still 0;
    // loading it brings back the plain dot.
    EXPECT_EQ(tile.minimapColor(), art::MinimapColor(Minerals::Gold));

    tile.SetTileSprite(2);  // drilled in a maze run that was abandoned
    tile.isMine = false;
    tile.mineValue = 0;
    tile.LoadMazeData();
    EXPECT_TRUE(tile.isMine);
    EXPECT_EQ(tile.mineValue, Minerals::Gold);
    EXPECT_EQ(tile.colorIndex, 0);  // the colour may go down here
    EXPECT_EQ(tile.tint(), art::TileTint(0));
    EXPECT_EQ(tile.minimapColor(), art::MinimapTint(0));
}

/*
 * Moves trigger zones about in a scene and compares the enter and exit hooks with an exact log.
 * Zones are paired when the scene steps, so a test sets positions, calls Step and then reads the
 * log. Resting zones stand for tiles, moving ones for the vehicle. The second half puts a
 * TriggerCellGrid in the place of many resting zones and holds it to the same results, including
 * the order of events, layer masks and disabling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Triggers.h"

using namespace engine;

namespace {

// Sits on the same object as a zone and logs the hearer first, then the other side, so one overlap
// between two listeners gives two mirrored lines.
struct Listener : Component {
    std::vector<std::string>& log;
    explicit Listener(std::vector<std::string>& l) : log(l) {}
    void OnTriggerEnter2D(TriggerZone& other) override {
        log.push_back(gameObject().name() + " enter " + other.gameObject().name());
    }
    void OnTriggerExit2D(TriggerZone& other) override {
        log.push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
};

class TriggersTest : public ::testing::Test {
  protected:
    Scene scene;
    std::vector<std::string> log;

    TriggerZone& Tile(const std::string& name, float x, float y) {
        GameObject& g = scene.CreateObject(name);
        g.transform().setLocalPosition({x, y, 0});
        g.AddComponent<Listener>(log);
        auto& z = g.AddComponent<TriggerZone>();
        z.resting = true;  // set after the zone was enabled: it is placed at the next step
        z.size = {1.28f, 1.28f};
        return z;
    }
    // Leaves the zone's resting flag at its default, so it counts as moving and its position is
    // picked up at each step without a Refresh.
    TriggerZone& Mover(const std::string& name, float x, float y, float size = 0.5f) {
        GameObject& g = scene.CreateObject(name);
        g.transform().setLocalPosition({x, y, 0});
        g.AddComponent<Listener>(log);
        auto& z = g.AddComponent<TriggerZone>();
        z.size = {size, size};
        return z;
    }
};

}  // namespace

TEST_F(TriggersTest, CrossingABoundaryFiresEnterAndExitExactlyOnceEach) {
    Tile("left", 0, 0);
    Tile("right", 1.28f, 0);
    TriggerZone& drill = Mover("drill", 0, 0);
    scene.Step(0.1);
    // The zone registered first hears first.
    EXPECT_EQ(log, (std::vector<std::string>{"left enter drill", "drill enter left"}));
    // Creep to the right in small steps across the boundary at x = 0.64.
    log.clear();
    // The drill is 0.5 wide. Its right edge passes 0.64 at step 7 (0.448 + 0.25) and its left edge
    // at step 14 (0.896 - 0.25), so it enters the right tile well before it leaves the left one.
    for (int i = 1; i <= 20; ++i) {
        drill.transform().setLocalPosition({i * 0.064f, 0, 0});
        scene.Step(0.1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"right enter drill", "drill enter right",
                                             "left exit drill", "drill exit left"}));
}

TEST_F(TriggersTest, ADisabledZoneFiresNothing) {
    TriggerZone& tile = Tile("tile", 0, 0);
    tile.setEnabled(false);
    TriggerZone& drill = Mover("drill", 5, 5);
    scene.Step(0.1);
    drill.transform().setLocalPosition({0, 0, 0});
    scene.Step(0.1);
    drill.transform().setLocalPosition({5, 5, 0});
    scene.Step(0.1);
    // The drill crossed the tile and left again while the tile was disabled, and neither side
    // heard of it.
    EXPECT_TRUE(log.empty());
    // Switched off while overlapping: the overlap ends quietly.
    tile.setEnabled(true);
    drill.transform().setLocalPosition({0, 0, 0});
    scene.Step(0.1);
    log.clear();
    // Disabling sends no exit to either side, so a listener that counts overlaps cannot rely on
    // hearing one.
    drill.setEnabled(false);
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggersTest, EnterOrderIsTheOrderOfRegistration) {
    Tile("a", 0, 0);
    Tile("b", 1.28f, 0);
    Tile("c", 0, -1.28f);
    // The zone spans 0.14 to 1.14 across and -1.14 to -0.14 down, which reaches over the border at
    // 0.64 and the one at -0.64.
    Mover("big", 0.64f, -0.64f, 1.0f);  // touches all three
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter big", "big enter a", "b enter big",
                                             "big enter b", "c enter big", "big enter c"}));
}

TEST_F(TriggersTest, LayerMasksKeepTheVehicleZonesApart) {
    TriggerZone& front = Mover("front", 0, 0);
    front.gameObject().layer = 10;
    TriggerZone& body = Mover("body", 0, 0);
    body.gameObject().layer = 9;
    // Front's mask leaves out layer 9, where body is. Body's own mask is untouched, so one side's
    // refusal is enough to keep the pair apart for both.
    front.layerMask = ~(1u << 9);
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
    Tile("tile", 0, 0);
    scene.Step(0.1);
    // Two zones met one tile, and both sides of each meeting logged a line.
    EXPECT_EQ(log.size(), 4u);  // both zones met the tile, not each other
}

TEST_F(TriggersTest, ZonesArePlacedWithTheValuesTheirMakerGaveThem) {
    for (int i = 0; i < 10; ++i) Tile("tile", i * 1.28f, 0);
    Mover("drill", 0, 0);
    scene.Step(0.1);
    // The tiles were marked as resting after their zones were added, yet they are counted as
    // resting: the flag is read when the step places them.
    EXPECT_EQ(scene.triggers().restingCount(), 10u);
    EXPECT_EQ(scene.triggers().movingCount(), 1u);
    // A resting zone whose object moves later follows it once refreshed.
    TriggerZone& moved = *scene.FindByName("tile")->GetComponent<TriggerZone>();
    moved.transform().setLocalPosition({50, 50, 0});
    // A resting zone is not followed as its object moves, so whoever moves it has to call this.
    moved.Refresh();
    // The box's x is its left edge, half of 1.28 away from the centre.
    EXPECT_NEAR(moved.worldBox().x, 50 - 0.64f, 1e-4);
}

TEST_F(TriggersTest, TurnedZoneFacesTheDirectionOfTravel) {
    Tile("below", 0, -1.28f);
    TriggerZone& front = Mover("front", 0, 0);
    front.size = {0.2f, 0.2f};
    // Unturned, the box covers x from 0.6 to 0.8 and y from -0.1 to 0.1, clear of the tile, whose
    // top is at -0.64.
    front.offset = {0.7f, 0};  // ahead of the vehicle when facing right
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
    // The offset turns with the object and becomes (0, -0.7). The box now covers y from -0.8 to
    // -0.6 and reaches over the tile's top edge.
    front.transform().setLocalEulerAngles({0, 0, -90});  // now facing down
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"below enter front", "front enter below"}));
}

// [SECTION] A grid of cells resting as one

namespace {

// Hears for a whole grid: the hook brings the column and row of the cell, where a plain zone would
// bring just the other zone.
struct CellListener : Component {
    std::vector<std::string>& log;
    explicit CellListener(std::vector<std::string>& l) : log(l) {}
    void OnTriggerCellEnter2D(int column, int row, TriggerZone& other) override {
        log.push_back(Cell(column, row) + " enter " + other.gameObject().name());
    }
    void OnTriggerCellExit2D(int column, int row, TriggerZone& other) override {
        log.push_back(Cell(column, row) + " exit " + other.gameObject().name());
    }
    // Shared with the test that names one object per cell, so that both kinds of listener write
    // identical text.
    static std::string Cell(int column, int row) {
        return std::to_string(column) + "," + std::to_string(row);
    }
};

// A cell's own zone tells its column and row by its name, "c,r".
struct NamedCell : Component {
    std::vector<std::string>& log;
    explicit NamedCell(std::vector<std::string>& l) : log(l) {}
    void OnTriggerEnter2D(TriggerZone& other) override {
        log.push_back(gameObject().name() + " enter " + other.gameObject().name());
    }
    void OnTriggerExit2D(TriggerZone& other) override {
        log.push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
};

constexpr float kCell = 1.28f;
// Centre of cell (0, 0). Being away from the world's origin, it makes a grid that ignored its
// origin fail these tests.
constexpr Vec2 kFirstCell{2, 3};

class CellGridTest : public TriggersTest {
  protected:
    // The listener goes on the grid's own object. The fields are filled in after the component is
    // added, so they have to be set before the first step.
    TriggerCellGrid& Grid(int columns, int rows, int layer = 8) {
        GameObject& g = scene.CreateObject("grid");
        g.layer = layer;
        g.AddComponent<CellListener>(log);
        auto& grid = g.AddComponent<TriggerCellGrid>();
        grid.origin = kFirstCell;
        grid.cellSize = kCell;
        grid.columns = columns;
        grid.rows = rows;
        return grid;
    }
    static Vec3 CellCentre(float column, float row) {
        // Rows count downwards while y grows upwards, hence the minus: cell (1, 2) lies at (3.28,
        // 0.44). Halves are allowed and give borders and corners.
        return {kFirstCell.x + column * kCell, kFirstCell.y - row * kCell, 0};
    }
};

}  // namespace

TEST_F(CellGridTest, EachCellEntersAndLeavesOnItsOwnExitsFirstRowByRow) {
    Grid(4, 3);
    // Across the corner of cells (1,0), (2,0), (1,1), (2,1).
    TriggerZone& mover = Mover("drill", 0, 0, 0.5f);
    // Column 1.5 and row 0.5 name the corner shared by four cells. The zone reaches 0.25 to each
    // side of it and so overlaps all four.
    mover.transform().setPosition(CellCentre(1.5f, 0.5f));
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"1,0 enter drill", "2,0 enter drill",
                                             "1,1 enter drill", "2,1 enter drill"}));
    // Down half a cell: the top row ends before the next row begins.
    log.clear();
    // The zone now covers rows 1 and 2. Row 0 ends and row 2 begins, while the cells of row 1 stay
    // overlapped and say nothing.
    mover.transform().setPosition(CellCentre(1.5f, 1.5f));
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"1,0 exit drill", "2,0 exit drill", "1,2 enter drill",
                                             "2,2 enter drill"}));
    // Staying put tells nothing; off the grid every cell ends.
    log.clear();
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
    // Column 10 and row 10 lie outside the grid of 4 by 3, so the four open overlaps end, again
    // row by row.
    mover.transform().setPosition(CellCentre(10, 10));
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"1,1 exit drill", "2,1 exit drill", "1,2 exit drill",
                                             "2,2 exit drill"}));
    // Coming back is a new visit.
    log.clear();
    mover.transform().setPosition(CellCentre(3, 2));
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"3,2 enter drill"}));
}

TEST_F(CellGridTest, MeetsMovingZonesExactlyAsOneRestingZonePerCellWould) {
    // The same path through a grid and through one zone per cell, edges met
    // exactly and crossed by a hair included.
    const std::vector<Vec2> path = {{0, 0},        {0.25f, 0},   {0.75f, 1.25f}, {0.5f, 0},
                                    {0.5f, 0.5f},  {1, 1},       {1.39f, 1},     {1.4f, 1},
                                    {1.41f, 1.8f}, {2.5f, 2.5f}, {3.9f, 0.2f},   {-0.6f, 0.1f},
                                    {1, -0.62f},   {1, 0}};
    // Builds one of the two layouts, takes a mover along the path and logs to out. The mover has
    // no listener, so just the cells' side of each meeting is written and the two logs can match
    // line for line.
    const auto drive = [&](Scene& s, std::vector<std::string>& out, bool asGrid) {
        if (asGrid) {
            GameObject& g = s.CreateObject("grid");
            g.AddComponent<CellListener>(out);
            auto& grid = g.AddComponent<TriggerCellGrid>();
            grid.origin = kFirstCell;
            grid.cellSize = kCell;
            grid.columns = 4;
            grid.rows = 3;
        } else {
            // Rows outside and columns inside: the zones are registered in the order in which the
            // grid reports its cells.
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 4; ++c) {
                    GameObject& g = s.CreateObject(CellListener::Cell(c, r));
                    g.transform().setPosition(
                        CellCentre(static_cast<float>(c), static_cast<float>(r)));
                    g.AddComponent<NamedCell>(out);
                    auto& z = g.AddComponent<TriggerZone>();
                    z.size = {kCell, kCell};
                    z.resting = true;
                }
            }
        }
        GameObject& m = s.CreateObject("drill");
        auto& zone = m.AddComponent<TriggerZone>();
        // Half a cell wide, so whole edges can land on borders: at column 0.25 the right edge is
        // at 0.5, between columns 0 and 1.
        zone.size = {kCell / 2, kCell / 2};
        for (Vec2 at : path) {
            m.transform().setPosition(CellCentre(at.x, at.y));
            s.Step(0.1);
            // Marks the end of a step. Without it, an event that came one step early or late could
            // still leave the two logs equal.
            out.push_back("--");
        }
    };
    std::vector<std::string> zones;
    // A scene of its own keeps the single zones and their mover from meeting the grid's.
    Scene other;
    drive(other, zones, false);
    drive(scene, log, true);
    EXPECT_EQ(log, zones);
    // Two empty logs would be equal as well, so these two checks make sure that the path was
    // driven and that a far cell was really entered.
    EXPECT_GT(std::count(log.begin(), log.end(), std::string("--")), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "3,2 enter drill"), log.end());
}

TEST_F(CellGridTest, TakesItsPlaceInTheOrderOfRegistration) {
    const Vec3 corner = CellCentre(0.5f, 0.5f);
    Tile("before", corner.x, corner.y);
    Grid(2, 2);
    Tile("after", corner.x, corner.y);
    // Starts far away, so the first step places everything without a meeting and the second brings
    // all the events at once.
    TriggerZone& mover = Mover("drill", 20, 20, 0.5f);
    scene.Step(0.1);
    mover.transform().setPosition(corner);
    scene.Step(0.1);
    // The four cells come as one block between the two tiles, in the place where the grid was
    // registered. The drill's own listener gets no line for a cell, while it does for a tile.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "before enter drill", "drill enter before", "0,0 enter drill", "1,0 enter drill",
                  "0,1 enter drill", "1,1 enter drill", "after enter drill", "drill enter after"}));
}

TEST_F(CellGridTest, LayerRulesAreThoseOfZones) {
    TriggerCellGrid& grid = Grid(2, 2, 8);
    TriggerZone& front = Mover("front", 0, 0);
    front.gameObject().layer = 10;
    front.transform().setPosition(CellCentre(0, 0));
    TriggerZone& blind = Mover("blind", 0, 0);
    blind.gameObject().layer = 9;
    // Here the moving zone's mask rules out the meeting, although the grid's mask would allow it.
    blind.layerMask = ~(1u << 8);  // takes no notice of the grid's layer
    blind.transform().setPosition(CellCentre(1, 0));
    TriggerZone& shunned = Mover("shunned", 0, 0);
    shunned.gameObject().layer = 3;
    shunned.transform().setPosition(CellCentre(0, 1));
    // The reverse case: the grid's mask leaves out layer 3, and the zone's own mask is at its
    // default. Of the three zones, that leaves front to be heard.
    grid.layerMask = ~(1u << 3);  // the grid takes no notice of layer 3
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"0,0 enter front"}));
}

TEST_F(CellGridTest, ADisabledGridMeetsNothingAndEndsItsOverlapsQuietly) {
    TriggerCellGrid& grid = Grid(2, 2);
    // Disabled before its first step, so the grid must stay silent although the mover stands on
    // cell (0, 0).
    grid.setEnabled(false);
    TriggerZone& mover = Mover("drill", 0, 0, 0.5f);
    mover.transform().setPosition(CellCentre(0, 0));
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
    grid.setEnabled(true);
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"0,0 enter drill"}));
    log.clear();
    grid.setEnabled(false);
    scene.Step(0.1);
    // Moved while the grid is off. Once it is on again there must be no late exit for cell (0, 0),
    // just an enter for cell (1, 1).
    mover.transform().setPosition(CellCentre(1, 1));
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
    // Back on, it meets the zone where it is now, as news.
    grid.setEnabled(true);
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"1,1 enter drill"}));
    // Switching off and on twice has not registered the grid more than once.
    EXPECT_EQ(scene.triggers().cellGridCount(), 1u);
}

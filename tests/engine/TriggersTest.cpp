#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Triggers.h"

using namespace engine;

namespace {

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
    EXPECT_TRUE(log.empty());
    // Switched off while overlapping: the overlap ends quietly.
    tile.setEnabled(true);
    drill.transform().setLocalPosition({0, 0, 0});
    scene.Step(0.1);
    log.clear();
    drill.setEnabled(false);
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggersTest, EnterOrderIsTheOrderOfRegistration) {
    Tile("a", 0, 0);
    Tile("b", 1.28f, 0);
    Tile("c", 0, -1.28f);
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
    front.layerMask = ~(1u << 9);
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
    Tile("tile", 0, 0);
    scene.Step(0.1);
    EXPECT_EQ(log.size(), 4u);  // both zones met the tile, not each other
}

TEST_F(TriggersTest, ZonesArePlacedWithTheValuesTheirMakerGaveThem) {
    for (int i = 0; i < 10; ++i) Tile("tile", i * 1.28f, 0);
    Mover("drill", 0, 0);
    scene.Step(0.1);
    EXPECT_EQ(scene.triggers().restingCount(), 10u);
    EXPECT_EQ(scene.triggers().movingCount(), 1u);
    // A resting zone whose object moves later follows it once refreshed.
    TriggerZone& moved = *scene.FindByName("tile")->GetComponent<TriggerZone>();
    moved.transform().setLocalPosition({50, 50, 0});
    moved.Refresh();
    EXPECT_NEAR(moved.worldBox().x, 50 - 0.64f, 1e-4);
}

TEST_F(TriggersTest, TurnedZoneFacesTheDirectionOfTravel) {
    Tile("below", 0, -1.28f);
    TriggerZone& front = Mover("front", 0, 0);
    front.size = {0.2f, 0.2f};
    front.offset = {0.7f, 0};  // ahead of the vehicle when facing right
    scene.Step(0.1);
    EXPECT_TRUE(log.empty());
    front.transform().setLocalEulerAngles({0, 0, -90});  // now facing down
    scene.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"below enter front", "front enter below"}));
}

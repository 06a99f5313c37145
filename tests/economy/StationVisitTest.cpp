// The stations' zones on the surface: visit buttons shown while the vehicle
// is inside, the first visit's message once a game, the arrival sound every
// time, and the buttons opening their panels.

#include "StationsFixture.h"
#include "engine/ui/Text.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "powers/playerTravelPosition.h"

namespace {

// Kinds count from 1, as ColumnOf expects them, while the triggers array counts from 0; that is
// why every lookup in it subtracts 1.
const int kMissionBoard = 1, kStationBay = 2, kTeleportHub = 3, kMetallurgy = 4, kResourceShop = 5;

// The teleport hub is left out of the table because it answers an arrival with another sound and
// has a test of its own below.
TEST_F(StationsTest, EachStationShowsItsButtonWhileTheVehicleIsInside) {
    struct Case {
        int kind;
        const char* handler;
        const char* title;
        const char* message;
    } const cases[] = {
        {kMissionBoard, "MissionClick", "MISSION JUNCTION", "machine_m1"},
        {kStationBay, "UpgradeClick", "STATION BAY", "machine_m2"},
        {kMetallurgy, "SellVisitClick", "METALLURGY SITE", "machine_m4"},
        {kResourceShop, "BazarVisitClick", "RESOURCE SHOP", "machine_m5"},
    };
    for (const Case& c : cases) {
        const engine::ObjectId button = stations.triggers[c.kind - 1]->buttonObject;
        EXPECT_FALSE(Active(button)) << c.handler;
        // A press finds no control while the button is hidden, so Click returns false instead of
        // opening the panel from afar.
        EXPECT_FALSE(Click(c.handler));
        // With 30 columns the mission board stands at 15 - 9 = 6, so the vehicle passes columns 5,
        // 6 and 7 and only the middle one may show the button. This holds the zones to a single
        // column's width.
        DriveTo(ColumnOf(c.kind) - 1);  // the next column is not the station's
        EXPECT_FALSE(Active(button)) << c.handler;
        DriveTo(ColumnOf(c.kind));
        EXPECT_TRUE(Active(button)) << c.handler;
        EXPECT_EQ(MessagesWith(c.message), 1) << c.handler;
        EXPECT_EQ(popup->requestedMessages.back().titleTerm, c.title);
        DriveTo(ColumnOf(c.kind) + 1);
        EXPECT_FALSE(Active(button)) << c.handler;
    }
    // One sound for each of the four stations: stopping in the columns beside them adds none.
    EXPECT_EQ(Played("playerSource"), std::vector<std::string>(4, "marketSound"));
}

TEST_F(StationsTest, TheFirstVisitOfAGameIsIntroducedOnceAndEveryArrivalHeard) {
    for (int visit = 0; visit < 2; ++visit) {
        DriveTo(ColumnOf(kStationBay));
        // Driving back to column 0 leaves the zone. Without it the second round would not be a new
        // arrival and could not be heard.
        DriveTo(0);
    }
    EXPECT_EQ(MessagesWith("machine_m2"), 1);
    // The stored 1 is what keeps the message from coming back. Setting it to 0 is enough to have
    // it shown again, with no need to rebuild the station.
    EXPECT_EQ(prefs_.GetInt(PrefKeys::UpgradeMessage.key), 1);
    EXPECT_EQ(Played("playerSource"), (std::vector<std::string>{"marketSound", "marketSound"}));

    prefs_.SetInt(PrefKeys::UpgradeMessage.key, 0);  // what a new game does
    DriveTo(ColumnOf(kStationBay));
    EXPECT_EQ(MessagesWith("machine_m2"), 2);
}

TEST_F(StationsTest, TheTeleportHubExplainsItselfUntilAPointIsMarked) {
    DriveTo(ColumnOf(kTeleportHub));
    EXPECT_EQ(MessagesWith("machine_m3"), 1);
    EXPECT_EQ(prefs_.GetInt(PrefKeys::TeleportMessage.key), 1);
    ASSERT_TRUE(Click("GotoTeleportPoint"));  // no point marked yet
    EXPECT_TRUE(GeneralMessagePopUp::isPopUpShow);
    // The message closes without a press, after about 7 seconds: it still stands at 6.9 and is
    // gone at 7.1.
    RunFor(6.9);
    EXPECT_TRUE(GeneralMessagePopUp::isPopUpShow);
    RunFor(0.2);
    EXPECT_FALSE(GeneralMessagePopUp::isPopUpShow);

    // Setting the static directly takes the place of using a teleport item. The same button now
    // travels instead of explaining itself.
    playerTravelPosition::isUseTeleportItem = 1;
    ASSERT_TRUE(Click("GotoTeleportPoint"));
    // The hub's arrival has its own sound in place of marketSound. The refused press adds nothing
    // to this source, though both presses click on the other one.
    EXPECT_EQ(Played("playerSource"), (std::vector<std::string>{"teleportTruckSound", "teleport"}));
    EXPECT_EQ(Played("clickSource"), (std::vector<std::string>{"visitClick", "visitClick"}));
}

TEST_F(StationsTest, ATeleportItemMarksTheVehiclesLastPlaceForTheHub) {
    engine::GameObject& marker = scene_->CreateObject("teleporterPoint");
    gui->teleporterPoint = marker.id();
    // The place is read from this static and not from a vehicle in the scene, so the test needs to
    // move nothing before TravelPointSet.
    playerTravelPosition::playerCurrentPosition = {12.8f, -38.4f, 0};
    gui->TravelPointSet();
    EXPECT_EQ(playerTravelPosition::playerTravelPoinSet.x, 12.8f);
    EXPECT_EQ(playerTravelPosition::playerTravelPoinSet.y, -38.4f);
    const engine::Vec3 at = marker.transform().position();
    EXPECT_FLOAT_EQ(at.x, 12.8f);
    EXPECT_FLOAT_EQ(at.y, -38.4f);
    // The marker takes x and y from the marked place but lies at depth 10, not at the 0 of the
    // vehicle's position.
    EXPECT_FLOAT_EQ(at.z, 10);
}

TEST_F(StationsTest, OnlyTheVehiclesFrontZoneCounts) {
    engine::GameObject& body = scene_->CreateObject("Player");
    // The trigger answers to kVehicleLayer alone. This zone has the size of the front one and
    // differs in its layer, so the layer decides the outcome.
    body.layer = 9;
    body.AddComponent<engine::TriggerZone>().size = {0.5f, 0.5f};
    // Given a second argument, DriveTo moves that zone and leaves the front zone where it was, at
    // column 0.
    DriveTo(ColumnOf(kMetallurgy), &body);
    EXPECT_FALSE(Active(stations.triggers[kMetallurgy - 1]->buttonObject));
    EXPECT_TRUE(popup->requestedMessages.empty());
    EXPECT_TRUE(Played("playerSource").empty());
}

TEST_F(StationsTest, AStationOfNoKindShowsItsButtonButSaysNothing) {
    engine::GameObject& plain = scene_->CreateObject("plainStation");
    // This is the very point where DriveTo(0) puts the front zone.
    plain.transform().setPosition({0, mine.gridTileDistanceOffset, 0});
    engine::GameObject& button = scene_->CreateObject("plainButton");
    button.SetActive(false);
    auto& zone = plain.AddComponent<engine::TriggerZone>();
    zone.resting = true;
    plain.AddComponent<MachineTrigger>().buttonObject = button.id();
    // The fixture leaves the front zone at column 0, on top of the new station. It has to drive
    // off first so that the return counts as an entry.
    DriveTo(3);
    DriveTo(0);
    EXPECT_TRUE(button.activeSelf());
    DriveTo(3);
    EXPECT_FALSE(button.activeSelf());
    EXPECT_TRUE(popup->requestedMessages.empty());
    EXPECT_TRUE(Played("playerSource").empty());
}

TEST_F(StationsTest, VisitButtonsBringInTheirPanelsWhichStayAfterTheVehicleLeaves) {
    DriveTo(ColumnOf(kMetallurgy));
    ASSERT_TRUE(Click("SellVisitClick"));
    EXPECT_TRUE(stations.sellPanel->activeSelf());
    EXPECT_EQ(SellManager::isSellOpen, 1);
    // Index 1 is the selling panel's place in the PanelManager that the stations share.
    EXPECT_EQ(Panels().currentPanelIndex, 1);
    ASSERT_TRUE(Click("CloseStationPanel"));
    EXPECT_FALSE(stations.sellPanel->activeSelf());
    EXPECT_EQ(SellManager::isSellOpen, 0);

    // The board shows the missions as they stand when it opens.
    auto& missions = scene_->CreateObject("MissionManage").AddComponent<MissionManage>();
    // A mission at 3 of 10 is placed in the list before the visit, and the board's text is
    // expected to read "3/10" once MissionClick has run.
    Missions coal;
    coal.missionIndex = Missions::Coalcollect;
    coal.total = 10;
    coal.collect = 3;
    missions.missionObj = {coal};
    auto& progress = scene_->CreateObject("msnPogress").AddComponent<engine::ui::Text>();
    missions.msnPogress = progress.gameObject().id();
    DriveTo(ColumnOf(kMissionBoard));
    ASSERT_TRUE(Click("MissionClick"));
    EXPECT_TRUE(stations.missionPanel->activeSelf());
    EXPECT_EQ(progress.text, "3/10");

    DriveTo(ColumnOf(kStationBay));
    ASSERT_TRUE(Click("UpgradeClick"));
    // No close button was pressed here: bringing in one panel puts away the one before it.
    EXPECT_FALSE(stations.missionPanel->activeSelf());
    EXPECT_TRUE(hud.stationBayPanel->activeSelf());
    DriveTo(0);
    EXPECT_FALSE(Active(stations.triggers[kStationBay - 1]->buttonObject));
    // Leaving the zone hides the button only. A panel that is open stays until it is closed or
    // another replaces it.
    EXPECT_TRUE(hud.stationBayPanel->activeSelf());

    DriveTo(ColumnOf(kResourceShop));
    gui->BazarVisitClick();
    EXPECT_TRUE(stations.bazarPanel->activeSelf());
    EXPECT_FALSE(hud.stationBayPanel->activeSelf());
    // Four visits and one close: the resource shop's handler, called directly, clicks like a
    // pressed button. The shop's own option sound is missing because this fixture does not run
    // BuildShop.
    EXPECT_EQ(Played("clickSource"),
              (std::vector<std::string>{"visitClick", "closeClick", "visitClick", "visitClick",
                                        "visitClick"}));
}

TEST_F(StationsTest, TheTeleportHubsDishTurnsBackAndForth) {
    const engine::GameObject& dish = Object(stations.triggers[kTeleportHub - 1]->rotateObj);
    // The dish turns at 45 degrees a second: 90 after 2 seconds, 180 after 4, and it stands at 0
    // again after 8.
    RunFor(2);
    EXPECT_NEAR(dish.transform().localEulerAngles().z, 90, 1);
    RunFor(2);
    EXPECT_NEAR(dish.transform().localEulerAngles().z, 180, 1);
    RunFor(4);
    EXPECT_NEAR(dish.transform().localEulerAngles().z, 0, 1);
}

}  // namespace

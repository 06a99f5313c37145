// The playing screen's gauges: needle angles, the hull bar, the depth with its
// heat layers, the pulsing warnings and the flyers.

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/ui/RectTransform.h"

namespace {

// Adds a depth drive to the HUD fixture, so that a whole trip's heat layers can be compared as one
// list of strings.
class GaugeTest : public HudTest {
  protected:
    // Drives the depth counter from `from` to `to` metres in 5 m rows and
    // notes every change of the lit heat layers as "depth:layers".
    std::vector<std::string> Drive(int from, int to) {
        std::vector<std::string> changes;
        // Layers already lit are the starting point, so only changes made during this drive are
        // noted. A drive up can therefore follow a drive down.
        std::vector<int> before = LitLayers();
        PlayerMovement::moveIndex = to > from ? 1 : 4;
        const int step = to > from ? 5 : -5;
        // The last depth is included. The distance must be a multiple of 5, because the loop ends
        // only on landing exactly one step past it.
        for (int d = from; d != to + step; d += step) {
            gui->DeepMeterShow(d);
            const std::vector<int> now = LitLayers();
            if (now == before) continue;
            std::string s = std::to_string(d) + ":";
            // Positions are joined without a separator, which stays readable because they are
            // single digits. With no layer lit, nothing follows the colon, as in "20:".
            for (int i : now) s += std::to_string(i);
            changes.push_back(s);
            before = now;
        }
        return changes;
    }
};

TEST_F(GaugeTest, NeedlesTurnToTheirReadingOverAThirdOfASecond) {
    struct Case {
        int fuelLevel, cargoLevel;  // owned levels: tank 240 / 360, hold 10 / 15
        int fuel, cargo;
        // Fuel runs from 150 degrees when empty to 0 when full: 90 of 360 gives 150 * (1 - 0.25) =
        // 112.5. Cargo runs from -1 when empty to -151 when full: 5 of 10 gives -1 - 75 = -76.
        float fuelAngle, cargoAngle;
    } const cases[] = {
        {1, 1, 90, 15, 112.5f, -151},  // tank 360, hold 15
        {0, 0, 240, 0, 0, -1},         // full tank, empty hold
        {0, 0, 0, 10, 150, -151},      // empty tank, full hold
        {0, 0, 120, 5, 75, -76},
    };
    // Each row's fuel angle must differ from the one before, or the needle would already stand
    // there at the early check.
    for (const Case& c : cases) {
        UpgradeItemIndex::fuelUp_index = c.fuelLevel;
        UpgradeItemIndex::cargoUp_index = c.cargoLevel;
        gui->FuelMeterSet(c.fuel);
        gui->CargoMeterShow(c.cargo);
        RunFor(0.29);
        EXPECT_NE(Angle(gui->fuelMeterObj), c.fuelAngle) << "fuel " << c.fuel << ": not there yet";
        // Brings the total to 0.31 s, so the turn must end between 0.29 and 0.31 s.
        RunFor(0.02);
        EXPECT_FLOAT_EQ(Angle(gui->fuelMeterObj), c.fuelAngle) << "fuel " << c.fuel;
        EXPECT_FLOAT_EQ(Angle(gui->cargoMeterObj), c.cargoAngle) << "cargo " << c.cargo;
    }
}

TEST_F(GaugeTest, HullBarShowsHullOverCapacityAtOnce) {
    // No frames run before the bar is read. The first hull holds 100, so 75 fills 0.75; with 200
    // below, 50 fills 0.25.
    gui->HealthMeterShow(75);
    EXPECT_FLOAT_EQ(Fill(gui->healthMeter), 0.75f);
    UpgradeItemIndex::healthHullUp_index = 2;  // hull 200
    gui->HealthMeterShow(50);
    EXPECT_FLOAT_EQ(Fill(gui->healthMeter), 0.25f);
    gui->HealthMeterShow(-3);  // a broken hull shows an empty bar
    EXPECT_FLOAT_EQ(Fill(gui->healthMeter), 0);
}

TEST_F(GaugeTest, HeatLayersOfTheFirstCoolerLightEvery25MetresAndGoOut5MetresAbove) {
    // Lies between two marks and lights nothing, or the drive below would not report layer 1 as
    // new at 25.
    gui->DeepMeterShow(35);
    EXPECT_EQ(Shown(gui->MeterTxt), "35 M");

    // Layer n lights at n * 25 m, up to layer 6 at 150; the remaining rows to 300 change nothing.
    // Layer 0 is not lit by driving.
    EXPECT_EQ(Drive(5, 300), (std::vector<std::string>{"25:1", "50:12", "75:123", "100:1234",
                                                       "125:12345", "150:123456"}));
    // Relies on the six layers left lit by the drive down. Layer n goes out at n * 25 - 5, so
    // layer 6 at 145 and layer 1 at 20.
    EXPECT_EQ(Drive(295, 5), (std::vector<std::string>{"145:12345", "120:1234", "95:123", "70:12",
                                                       "45:1", "20:"}));

    // The surface: the text reads 0 M and no layer changes.
    gui->TeleportPlayerOverheatLimitShow(60);
    PlayerMovement::moveIndex = 4;
    gui->DeepMeterShow(0);
    EXPECT_EQ(Shown(gui->MeterTxt), "0 M");
    EXPECT_EQ(LitLayers(), (std::vector<int>{0, 1, 2}));
}

TEST_F(GaugeTest, TheFourthCoolerLightsOnlyLayerFiveOnTheWayDown) {
    UpgradeItemIndex::coolerUp_index = 3;  // 1250 m: steps of 208 m
    // A layer lights only when a row falls exactly on its mark. Of the multiples of 208 up to
    // layer 6, only 5 * 208 = 1040 is divisible by 5; 208, 416, 624, 832 and 1248 fall between
    // rows.
    EXPECT_EQ(Drive(5, 1400), (std::vector<std::string>{"1040:5"}));
}

TEST_F(GaugeTest, TeleportLightsEveryLayerDownToTheDepthAndResetPutsThemOut) {
    gui->TeleportPlayerOverheatLimitShow(80);  // 80 / 25 = 3
    // Unlike driving, a teleport also lights layer 0, so a quotient of 3 means four layers.
    EXPECT_EQ(LitLayers(), (std::vector<int>{0, 1, 2, 3}));
    gui->TeleportPlayerOverheatLimitShow(900);  // far below the cooler's limit: all seven
    EXPECT_EQ(LitLayers().size(), 7u);
    gui->ResetHeatLayers();
    EXPECT_TRUE(LitLayers().empty());
}

TEST_F(GaugeTest, WarningTextsPulseUntilStoppedEvenWhenStartedTwice) {
    gui->CargoFullMessageAnim();
    // The second start must not leave an extra pulse behind that the single stop below would miss.
    gui->CargoFullMessageAnim();  // the hold counted full again
    RunFor(1.0);
    EXPECT_NEAR(Alpha(gui->cargoFullMessage), 1, 0.02);
    RunFor(0.5);
    EXPECT_LT(Alpha(gui->cargoFullMessage), 0.9f);  // on its way back
    gui->StopCargoMessage();
    RunFor(0.11);
    EXPECT_FLOAT_EQ(Alpha(gui->cargoFullMessage), 0);
    // A pulse that survived the stop would raise the alpha again within this second.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Alpha(gui->cargoFullMessage), 0);

    gui->LowFuelMessageAnim();
    gui->OverHeatingMessageAnim();
    RunFor(0.6);
    // Clears the two running warnings together; the cargo text, not running now, must stay hidden
    // as well.
    gui->ResetAllMessage();
    RunFor(0.11);
    for (engine::ObjectId text :
         {gui->fuelLowMessage, gui->cargoFullMessage, gui->overHittingMessage})
        EXPECT_FLOAT_EQ(Alpha(text), 0);
}

TEST_F(GaugeTest, OverheatingEndingLeavesTheRadiationWarningPulsing) {
    gui->WarningImageAnim();
    gui->OverHeatingMessageAnim();
    EXPECT_TRUE(Active(gui->lowHealthWarningImage));
    // Comparing the whole list also proves that the alarm was started just once.
    EXPECT_EQ(Played("lowFuelSource"), std::vector<std::string>{"lowFuelAlarm"});
    EXPECT_TRUE(AudioManager::instance->lowFuelSource->isPlaying());
    RunFor(0.5);

    gui->StopOverheatMessage();
    EXPECT_FLOAT_EQ(Alpha(gui->overHittingMessage), 0);  // at once
    EXPECT_FALSE(Active(gui->lowHealthWarningImage));
    EXPECT_FALSE(AudioManager::instance->lowFuelSource->isPlaying());
    EXPECT_TRUE(Active(gui->warningImage));
    // Read after the overheating stop, so the difference 0.3 s later can only come from a pulse
    // that outlived it.
    const float a = Alpha(gui->warningImage);
    RunFor(0.3);
    EXPECT_NE(Alpha(gui->warningImage), a);  // still pulsing

    gui->StopWarningImage();
    EXPECT_FALSE(Active(gui->warningImage));
    RunFor(0.2);
    // This image rests at half alpha, not at zero, and holding that value for 0.2 s shows the
    // pulse has ended.
    EXPECT_FLOAT_EQ(Alpha(gui->warningImage), 0.5f);
}

TEST_F(GaugeTest, ASecondMineralRestartsTheFlyerFromItsPlace) {
    auto* rt = engine::ui::RectOf(Object(gui->mineralNameTxt));
    const float startY = gui->mineralnamePos.y;
    gui->MineralAnim("Coal");
    // About half of the 0.7 s flight, so the second mineral arrives while the first is still
    // rising and fading.
    RunFor(0.35);
    EXPECT_GT(rt->anchoredPosition.y, startY);
    EXPECT_LT(Alpha(gui->mineralNameTxt), 1);

    gui->MineralAnim("Iron");
    EXPECT_EQ(Shown(gui->mineralNameTxt), "Iron");
    EXPECT_FLOAT_EQ(Alpha(gui->mineralNameTxt), 1);
    Step();
    EXPECT_LT(rt->anchoredPosition.y, startY + 10);  // back at the start, rising again
    // A full flight counted from the restart: the text ends at 200 and invisible, with nothing of
    // the first flight disturbing it.
    RunFor(0.7);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 200);
    EXPECT_FLOAT_EQ(Alpha(gui->mineralNameTxt), 0);
}

TEST_F(GaugeTest, MoneyFlyerRisesToItsHeightAfterAShortDelay) {
    engine::Transform& t = Object(gui->addlMoneyTxt).transform();
    gui->AddScoreAnim();
    EXPECT_FLOAT_EQ(Alpha(gui->addlMoneyTxt), 1);
    RunFor(0.72);
    EXPECT_FLOAT_EQ(t.localPosition().y, 300);
    EXPECT_FLOAT_EQ(Alpha(gui->addlMoneyTxt), 0);
    gui->AddScoreAnim();  // again from its starting place
    // Read without running a frame: the start itself puts the text back from 300 to the place
    // noted earlier.
    EXPECT_FLOAT_EQ(t.localPosition().y, gui->addmoneyPos.y);
}

}  // namespace

// The playing screen drawn headless by the same renderer as the window, in the
// middle of a trip: a low tank, a part-full hold, a dented hull, 75 m down
// with three heat layers lit, radioactive cargo and a mineral just loaded.
// Pictures are saved (to $MOLTRAX_SHOT_DIR, or the temporary directory) for
// people to look at; the test checks that the needles point where the dials
// say (the art's zero and the renderer's sense of turning agree).

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "../support/ScreenshotHost.h"
#include "HudFixture.h"
#include "art/Sprites.h"
#include "engine/Host.h"
#include "engine/Image.h"
#include "engine/render/Textures.h"
#include "engine/ui/RectTransform.h"

namespace {

class HudScreenshotTest : public HudTest {
  protected:
    void SetUp() override {
        std::string error;
        host_ = OpenScreenshotHost([this](engine::DrawContext& d) { ui.Draw(d); }, error);
        ASSERT_TRUE(host_) << error;
    }
    void TearDown() override { host_->SetUiDrawHook(nullptr); }

    /// Where the needle points: the mean offset from the dial's centre of the
    /// pixels that the needle changes (drawn, then hidden).
    engine::Vec2 NeedleDirection(engine::ObjectId needle) {
        engine::GameObject& hand = Object(needle);
        // The needle covers its dial's face: the face's box, unturned.
        const engine::Rect box =
            engine::ui::RectOf(hand.transform().parent()->gameObject())->ScreenRect();
        engine::Image with, without;
        EXPECT_TRUE(host_->Capture(*scene_, with));
        hand.SetActive(false);
        EXPECT_TRUE(host_->Capture(*scene_, without));
        hand.SetActive(true);
        const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        float sx = 0, sy = 0;
        int n = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
                const std::uint8_t* a = with.pixel(x, y);
                const std::uint8_t* b = without.pixel(x, y);
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 60)
                    continue;
                sx += static_cast<float>(x) - cx;
                sy += cy - static_cast<float>(y);  // up is positive
                ++n;
            }
        }
        EXPECT_GT(n, 30) << "the needle draws nothing";
        return n ? engine::Vec2{sx / n, sy / n} : engine::Vec2{};
    }

    std::unique_ptr<engine::Host> host_;
};

TEST_F(HudScreenshotTest, NeedlesPointAtTheirMarksAndTheTripIsReadable) {
    // Full tank and empty hold: the fuel needle at F (right), the cargo one at empty (left).
    gui->FuelMeterSet(240);
    gui->CargoMeterShow(0);
    RunFor(0.31);
    EXPECT_GT(NeedleDirection(gui->fuelMeterObj).x, 10);
    EXPECT_LT(NeedleDirection(gui->cargoMeterObj).x, -10);
    // Empty tank and full hold: both turn across to the other side.
    gui->FuelMeterSet(0);
    gui->CargoMeterShow(10);
    RunFor(0.31);
    EXPECT_LT(NeedleDirection(gui->fuelMeterObj).x, -10);
    EXPECT_GT(NeedleDirection(gui->cargoMeterObj).x, 10);
    // Half way both stand upright.
    gui->FuelMeterSet(120);
    gui->CargoMeterShow(5);
    RunFor(0.31);
    const engine::Vec2 fuelUp = NeedleDirection(gui->fuelMeterObj);
    EXPECT_GT(fuelUp.y, std::abs(fuelUp.x));

    // A trip in progress.
    gui->AddMoney(1500);
    gui->FuelMeterSet(60);
    gui->CargoMeterShow(6);
    gui->HealthMeterShow(62);
    PlayerMovement::moveIndex = 1;
    for (int d = 5; d <= 75; d += 5) gui->DeepMeterShow(d);
    gui->LowFuelMessageAnim();
    gui->WarningImageAnim();
    RunFor(1.0);  // the warnings at the top of their pulse
    gui->MineralAnim("Uranium");
    RunFor(0.2);
    std::string error;
    const auto dir = ShotDir();
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-hud.png", error)) << error;
    for (const char* language : {"Italian", "Spanish"}) {
        texts_.SetLanguage(language);
        ASSERT_TRUE(host_->Screenshot(
            *scene_, dir / (std::string("moltrax-hud-") + language + ".png"), error))
            << error;
    }
    texts_.SetLanguage("English");

    ASSERT_TRUE(Click("PauseClick"));
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-hud-pause.png", error)) << error;
    ASSERT_TRUE(Click("ResumeClick"));

    pd->fuelCapacity = 60;
    pd->totalHealth = 62;
    gui->CheckRefuelAndRepair();
    hud.stationBayPanel->SetActive(true);
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-hud-station.png", error)) << error;
    texts_.SetLanguage("Italian");  // the longest words
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-hud-station-Italian.png", error))
        << error;
}

}  // namespace

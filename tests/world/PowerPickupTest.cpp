#include <gtest/gtest.h>

#include "TileDrillFixture.h"
#include "engine/Localization.h"
#include "powers/PowerStart.h"
#include "powers/SpecialPower.h"

namespace {
constexpr int kDown = 1, kUp = 4;
}  // namespace

// A laser tile under the surface: its pickup keeps the tile as it is until the
// player presses the button, which starts the laser and uses the tile up for good.
TEST_F(TileDrillTest, APowerTileKeepsItsContentUntilItsButtonIsPressed) {
    engine::Localization texts;
    engine::ScopedCurrent<engine::Localization> useTexts(texts);
    std::string error;
    ASSERT_TRUE(texts.LoadDirectory(std::filesystem::path(MOLTRAX_ASSET_DIR) / "i18n", &error))
        << error;
    ASSERT_TRUE(texts.SetLanguage("Italian"));

    Put(0, kStartColumn, Minerals::Laser_SP, 1);
    scene_.CreateObject("SpecialPower").AddComponent<SpecialPower>();
    StartGame();
    NewGridTile& tile = Tile(0, kStartColumn);
    engine::GameObject* button = scene_.Find(tile.powerSpawnObj);
    ASSERT_NE(button, nullptr);
    auto& pickup = *button->GetComponent<PowerStart>();
    EXPECT_EQ(pickup.powerIndex, 1);
    EXPECT_EQ(pickup.powerTxt, "Laser");
    engine::GameObject& face = *scene_.Find(pickup.buttonObject);
    EXPECT_FALSE(face.activeSelf());

    Drive(kDown);
    EXPECT_TRUE(face.activeSelf());
    EXPECT_TRUE(tile.isSpecialPower);
    EXPECT_EQ(tile.colorIndex, 1);
    EXPECT_EQ(Recorded(0, kStartColumn), Minerals::Laser_SP);
    EXPECT_EQ(Counted(15), 0);

    pickup.SpecialPowerClick();
    EXPECT_TRUE(SpecialPower::isLaserSpecial);
    EXPECT_FALSE(face.activeSelf());
    EXPECT_EQ(pickup.parentTile, &tile);
    EXPECT_FALSE(tile.isSpecialPower);
    EXPECT_EQ(tile.colorIndex, 2);
    EXPECT_EQ(Recorded(0, kStartColumn), Minerals::none);
    EXPECT_EQ(RecordedColour(0, kStartColumn), 2);
    EXPECT_FALSE(pickup.boxCollider->enabled());

    Drive(kUp);
    Drive(kDown);  // the used pickup never shows again
    EXPECT_FALSE(face.activeSelf());
}

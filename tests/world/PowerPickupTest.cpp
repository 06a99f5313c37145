#include <gtest/gtest.h>

#include "TileDrillFixture.h"
#include "engine/Localization.h"
#include "powers/PowerStart.h"

namespace {
constexpr int kDown = 1, kUp = 4;
}  // namespace

// A laser tile under the surface: its pickup carries the power and keeps the
// tile as it is, saved, with no button that would use the tile up for nothing.
TEST_F(TileDrillTest, APowerTileKeepsItsPowerAndShowsNoButtonThatGrantsNothing) {
    engine::Localization texts;
    engine::ScopedCurrent<engine::Localization> useTexts(texts);
    std::string error;
    ASSERT_TRUE(texts.LoadDirectory(std::filesystem::path(MOLTRAX_ASSET_DIR) / "i18n", &error))
        << error;
    ASSERT_TRUE(texts.SetLanguage("Italian"));

    Put(0, kStartColumn, Minerals::Laser_SP, 1);
    StartGame();
    NewGridTile& tile = Tile(0, kStartColumn);
    engine::GameObject* button = scene_.Find(tile.powerSpawnObj);
    ASSERT_NE(button, nullptr);
    auto& pickup = *button->GetComponent<PowerStart>();
    EXPECT_EQ(pickup.powerIndex, 1);
    EXPECT_EQ(pickup.powerTxt, "Laser");
    engine::GameObject& face = *scene_.Find(pickup.buttonObject);

    for (int pass = 0; pass < 2; ++pass) {
        Drive(kDown);
        EXPECT_FALSE(face.activeSelf());
        EXPECT_TRUE(tile.isSpecialPower);
        EXPECT_EQ(tile.colorIndex, 1);
        EXPECT_EQ(Recorded(0, kStartColumn), Minerals::Laser_SP);
        EXPECT_EQ(Counted(15), 0);
        Drive(kUp);
    }
}

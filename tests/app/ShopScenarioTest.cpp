// The resource shop and the items in the shipped game, played by script: a
// saved game with coins, the shop at the surface, the big nuke and the pulse
// used in the mine, and what they did in the dump and in the saved game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "PlayScriptFixture.h"
#include "persistence/PlayerInfoFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 100;  // the shipped mine's width

class ShopScenarioTest : public PlayScriptFixture {};

// The colour index of cell (row, col) in a dump's "area".
int AreaColor(const nlohmann::json& d, int row, int col) {
    const nlohmann::json& a = d["area"];
    return a["colors"][row - a["firstRow"].get<int>()][col - a["firstColumn"].get<int>()];
}
int AreaContent(const nlohmann::json& d, int row, int col) {
    const nlohmann::json& a = d["area"];
    return a["contents"][row - a["firstRow"].get<int>()][col - a["firstColumn"].get<int>()];
}

}  // namespace

TEST_F(ShopScenarioTest,
       ABigNukeAndAPulseBoughtWithSavedCoinsClearAndRevealTheMineAroundTheVehicle) {
    // A first game leaves its save; the player has saved 5000 coins in it.
    ASSERT_EQ(Play("wait 7\nclick NewGameClick\nwait 9\nclick SkipTutorial\nwait 1\n"), 0);
    const fs::path save = dir / "data" / kPlayerInfoFileName;
    std::string error;
    auto record = ReadPlayerInfo(save, error);
    ASSERT_TRUE(record) << error;
    record->storeMoney = 5000;
    ASSERT_TRUE(WritePlayerInfo(save, *record, error)) << error;

    // Load it, drive right past the metallurgy site to the resource shop
    // (each station greets a first visit and stops the vehicle at the edge of
    // its zone until its message is read), buy, and drive down.
    ASSERT_EQ(Play("wait 7\nclick LoadGameClick\nwait 9\n"
                   "tap right 5.6\nwait 1\nclick GeneralPopUpBack\nwait 0.5\n"
                   "tap right 2.5\nwait 1.5\nclick GeneralPopUpBack\nwait 0.5\n"
                   "tap right 2.5\nwait 1.5\nclick GeneralPopUpBack\nwait 0.5\n"
                   "click BazarVisitClick\nwait 1\n"
                   "click BigNukeClick\nclick BuyInventory\nclick PulseClick\nclick BuyInventory\n"
                   "wait 0.5\nscreenshot " +
                   File("shop.png") + "\ndump " + File("bought.json") +
                   "\n"
                   "click CloseStationPanel\nwait 0.5\n"
                   "tap right 0.1\nwait 1\n"  // from the shop's zone to its middle
                   "tap down 5\nwait 1.5\nclick GeneralPopUpBack\nwait 0.5\ntap down 7\nwait 1.5\n"
                   "dump " +
                   File("down.json") +
                   "\n"
                   "click InventoryClick\nwait 0.3\nclick UseBigNukeItem\nwait 0.3\nscreenshot " +
                   File("blast.png") +
                   "\nwait 1\n"
                   "dump " +
                   File("nuked.json") +
                   "\n"
                   "tap item1 0.1\nwait 1\nscreenshot " +
                   File("pulse.png") +
                   "\n"
                   "dump " +
                   File("pulsed.json") +
                   "\n"
                   "click PauseClick\nwait 0.5\nclick SaveVisitClick\nwait 2\n"),
              0);

    const nlohmann::json bought = Dump("bought.json");
    EXPECT_EQ(bought["shop"]["open"], true);
    EXPECT_EQ(bought["money"], 5000 - 2000 - 300);
    EXPECT_EQ(bought["items"], nlohmann::json::array({1, 0, 0, 0, 0, 0, 1}));

    const nlohmann::json down = Dump("down.json");
    const int row = down["row"], col = down["col"];
    ASSERT_GE(row, 5);
    EXPECT_EQ(down["shop"]["open"], false);

    // The big nuke: everything within 7 tiles drilled but what is worth
    // collecting, which is uncovered; the ring at 8 uncovered; the rest as it was.
    const nlohmann::json nuked = Dump("nuked.json");
    EXPECT_EQ(nuked["items"], nlohmann::json::array({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(nuked["row"], row);
    int destroyed = 0, uncovered = 0;
    for (int r = std::max(row - 10, 0); r <= row + 10; ++r) {
        for (int c = col - 10; c <= col + 10; ++c) {
            const int d = std::abs(r - row) + std::abs(c - col);
            const int colour = AreaColor(nuked, r, c);
            SCOPED_TRACE("tile " + std::to_string(r) + "," + std::to_string(c));
            if (d < 8) {
                EXPECT_GE(colour, 1);
                if (colour == 2) {
                    EXPECT_EQ(AreaContent(nuked, r, c), 0);
                    ++destroyed;
                } else {
                    EXPECT_NE(AreaContent(nuked, r, c), 0);  // a valuable, kept
                    ++uncovered;
                }
            } else if (d == 8) {
                EXPECT_GE(colour, 1);
            } else if (d > 8) {
                EXPECT_EQ(colour, AreaColor(down, r, c));
            }
        }
    }
    EXPECT_GT(destroyed, 60);
    EXPECT_GT(uncovered, 0);

    // The pulse, used with its key: every tile within 9 revealed, nothing more drilled.
    const nlohmann::json pulsed = Dump("pulsed.json");
    EXPECT_EQ(pulsed["items"], nlohmann::json::array({0, 0, 0, 0, 0, 0, 0}));
    // Using items costs nothing; the blasts' missions may have paid.
    const int money = 2700 + RewardsPaid(pulsed) - RewardsPaid(bought);
    EXPECT_EQ(pulsed["money"], money);
    for (int r = std::max(row - 9, 0); r <= row + 9; ++r) {
        for (int c = col - 9; c <= col + 9; ++c) {
            const int d = std::abs(r - row) + std::abs(c - col);
            if (d >= 10) continue;
            EXPECT_GE(AreaColor(pulsed, r, c), 1) << r << "," << c;
            EXPECT_EQ(AreaColor(pulsed, r, c) == 2, AreaColor(nuked, r, c) == 2) << r << "," << c;
        }
    }

    // The saved game holds the same tiles and the counts left.
    record = ReadPlayerInfo(save, error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->storeMoney, money);
    EXPECT_EQ(record->inventoryItemData, (std::array<std::int32_t, 7>{}));
    for (int r = std::max(row - 9, 0); r <= row + 9; ++r) {
        for (int c = col - 9; c <= col + 9; ++c) {
            const int i = r * kColumns + c;
            ASSERT_NE(record->gridColorData.Find(i), nullptr);
            EXPECT_EQ(*record->gridColorData.Find(i), AreaColor(pulsed, r, c)) << r << "," << c;
            EXPECT_EQ(*record->gridData.Find(i), AreaContent(pulsed, r, c)) << r << "," << c;
        }
    }
    for (const char* shot : {"shop.png", "blast.png", "pulse.png"})
        EXPECT_GT(fs::file_size(dir / shot), 10000u) << shot;
}

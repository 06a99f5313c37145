// What reaches outside the shipped game, through its own buttons: the
// one-time login invitation, the pause menu's support mail, the menu's share
// button, and the station bay telling which levels the vehicle has and why
// a level cannot be bought.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/ScreenshotHost.h"
#include "engine/GameObject.h"
#include "engine/OpenAddress.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "hud/GuiManage.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"

namespace {

using engine::Action;
using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

// Fixture for the tests below. It adds an address opener, installed as the current one for the
// length of a test, so a test reads what the game asked to open from opener.opened(). The two
// lookups by id take a missing or inactive object as hidden instead of failing.
class OutreachSceneTest : public ShippedGameTest {
  protected:
    void Screenshot(const char* name) {
        std::string error;
        auto host =
            OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
        // GTEST_SKIP returns from this helper only: the test is marked as skipped, but its body
        // goes on after the call.
        if (!host) GTEST_SKIP() << error;
        EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / name, error)) << error;
        host->SetUiDrawHook(nullptr);
    }
    // A hidden, missing or textless object reads as "<hidden>", so a test can tell it from a label
    // that is on screen but empty. When g is null t is null too, so g is not dereferenced.
    std::string Text(engine::ObjectId id) {
        engine::GameObject* g = game.scene().Find(id);
        auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr;
        return t && g->activeInHierarchy() ? t->text : "<hidden>";
    }
    bool Shown(engine::ObjectId id) {
        engine::GameObject* g = game.scene().Find(id);
        return g && g->activeInHierarchy();
    }

    engine::OpenAddress opener;
    // Declared after opener because it refers to it; members go in reverse order, so the
    // installation ends before the opener does.
    engine::ScopedCurrent<engine::OpenAddress> installedOpener{opener};
};

TEST_F(OutreachSceneTest, TheFirstMineBuiltInvitesToLogInOnceAndItsButtonOpensTheLoginPage) {
    ASSERT_TRUE(game.Start());
    // The preference is set as soon as the game has started, before the banner is on screen, so it
    // doesn't depend on the player closing the banner.
    EXPECT_EQ(game.prefs().GetInt("LoginMessage"), 1);
    EXPECT_EQ(game.Dump()["loginBanner"], false) << "0.7 s later, then a 0.3 s slide";
    // The delay and the slide make 0.7 + 0.3 = 1.0 s, so 1.1 s leaves a tenth to spare.
    game.RunSeconds(1.1);
    EXPECT_EQ(game.Dump()["loginBanner"], true);
    Screenshot("login-banner.png");

    ASSERT_TRUE(game.Click("LoginMessageLoginClick"));
    game.RunSeconds(0.3);
    EXPECT_EQ(game.Dump()["loginBanner"], false);
    EXPECT_EQ(game.Dump()["accountPage"], "login");
}

TEST_F(OutreachSceneTest, TheBannerClosesAndALaterLaunchDoesNotShowItAgain) {
    {
        // A game of its own in an inner scope, gone before the fixture's game starts. The later
        // launch doesn't rely on what this one saved: its preference is set by hand.
        testsupport::ShippedGame first;
        ASSERT_TRUE(first.Start());
        first.RunSeconds(1.1);
        ASSERT_TRUE(first.Click("DisableLoginMessage"));
        first.RunSeconds(0.3);
        EXPECT_EQ(first.Dump()["loginBanner"], false);
        EXPECT_FALSE(first.Shows("LoginMessageLoginClick"));
    }
    game.prefs().SetInt("LoginMessage", 1);  // shown on an earlier launch
    ASSERT_TRUE(game.Start());
    // Twice the 1.0 s the banner would need to be fully out.
    game.RunSeconds(2);
    EXPECT_EQ(game.Dump()["loginBanner"], false);
}

TEST_F(OutreachSceneTest, ThePauseMenusSupportButtonOpensAMailToSupport) {
    // Marks the invitation as already shown, so that its banner stays out of this test.
    game.prefs().SetInt("LoginMessage", 1);
    ASSERT_TRUE(game.NewGame());
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("MailOpen"));
    // Comparing the whole list also proves that a single address was opened. The body is one
    // space, percent-encoded.
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"mailto:" + game.assets().ads.supportMail +
                                                        "?subject=Moltrax&body=%20"});
}

TEST_F(OutreachSceneTest, SharingCopiesTheTextOpensThePicturesFolderAndWritesThePictureOnce) {
    game.prefs().SetInt("LoginMessage", 1);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("Share"));
    const std::filesystem::path picture = game.dataDir() / "screenshot.png";
    const auto png = engine::storage::ReadFile(picture);
    ASSERT_TRUE(png);
    ASSERT_GT(png->size(), 8u);
    // A PNG file starts with an eight-byte signature whose bytes 1 to 3 spell the format's name;
    // the size check above makes this read valid.
    EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
    EXPECT_EQ(game.Dump()["clipboard"], "#Awesome #game. #enjoying #Moltrax \n\n#Download now : " +
                                            game.assets().ads.storePage);
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened()[0], "file://" + game.dataDir().string());
    game.RunSeconds(1);
    EXPECT_EQ(game.Dump()["panel"], "message") << "the player is told where things are";

    // A picture already there is the player's to keep.
    std::ofstream(picture, std::ios::trunc) << "kept";
    ASSERT_TRUE(game.Click("GeneralPopUpBack"));
    game.RunSeconds(1);
    ASSERT_TRUE(game.Click("Share"));
    std::ifstream in(picture);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

TEST_F(OutreachSceneTest, TheBayMarksTheOwnedLevelsAndSaysWhyALevelCannotBeBought) {
    game.prefs().SetInt("LoginMessage", 1);
    // The money lies between two prices: enough for fuel level 4 at 60000, too little for level 6.
    ASSERT_TRUE(game.LoadGame(SaveMaker().Upgrades(3, 1, 0, 0, 0, 0).Money(70000)));
    ASSERT_TRUE(game.CloseMessages());
    // Along the surface to the station bay (five columns left of the start):
    // its greeting stops the vehicle at the near edge of its zone.
    PlayerMovement& vehicle = *PlayerMovement::instance;
    // Half the column count is the start column, so this is four columns left of it, one short of
    // the bay.
    const float x = vehicle.mineGrid->TilePosition(0, vehicle.mineGrid->GridCollumns() / 2 - 4).x;
    game.Hold(Action::Left);
    ASSERT_TRUE(game.RunUntil(
        [&] { return vehicle.isMove == 1 && std::abs(vehicle.targetPosition.x - x) < 0.01f; }, 30));
    // The key is let go before the greeting is closed, so the vehicle isn't driven on past the
    // bay.
    game.Release(Action::Left);
    game.RunSeconds(1.5);
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Click("UpgradeClick"));
    game.RunSeconds(0.5);

    const GuiManage& gui = *GuiManage::instance;
    // Fuel tank 3, cargo hold 1, the rest none.
    const std::vector<int> owned = {3, 1, 0, 0, 0, 0};
    for (std::size_t row = 0; row < owned.size(); ++row) {
        for (std::size_t box = 0; box < gui.ownedLevelMarks[row].size(); ++box) {
            // Boxes count from 0 and levels from 1: with 3 owned, boxes 0 to 2 are marked and box
            // 3, level 4, is not.
            EXPECT_EQ(Shown(gui.ownedLevelMarks[row][box]), static_cast<int>(box) < owned[row])
                << "part " << row << " level " << box + 1;
        }
    }
    // The reason is only the start of the expected text, so the missing sum needn't be spelled
    // out. An empty one means that nothing may be shown.
    struct Case {
        const char* toggle;
        std::string reason;
    } const cases[] = {
        {"FuelClick3", "Your vehicle has this level."},
        {"FuelClick2", "Your vehicle has a higher level, which includes this one."},
        {"FuelClick4", ""},  // 60000 of 70000
        {"FuelClick6", "Not enough coins. Still missing: $ "},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(game.Click(c.toggle));
        const std::string shown = Text(gui.buyReasonTxt);
        EXPECT_EQ(shown.substr(0, c.reason.size()), c.reason) << c.toggle;
        // An empty prefix matches every text, even "<hidden>", so this case needs the exact
        // comparison as well.
        if (c.reason.empty()) {
            EXPECT_EQ(shown, "") << c.toggle;
        }
    }
    Screenshot("bay-level-marks.png");
    // The loop ended on level 6, so level 4 has to be picked again before buying.
    ASSERT_TRUE(game.Click("FuelClick4"));
    ASSERT_TRUE(game.Click("BuyItems"));
    game.RunSeconds(5);  // the interstitial that follows a purchase
    EXPECT_TRUE(Shown(gui.ownedLevelMarks[0][3])) << "the level bought is marked at once";
}

}  // namespace

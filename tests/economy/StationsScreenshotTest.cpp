// The station panels drawn headless by the window's renderer: the station bay
// with the shop open on a cargo hold level, and the selling panel with a part
// full hold. Pictures are saved (to $MOLTRAX_SHOT_DIR, or the temporary
// directory) for people to look at; the test checks that every control and
// figure of each panel lies inside the panel on screen.

#include <cstdlib>
#include <filesystem>

#include "../support/ScreenshotHost.h"
#include "StationsFixture.h"
#include "art/Sprites.h"
#include "economy/BazarManage.h"
#include "economy/InventoryManage.h"
#include "economy/ItemInventory.h"
#include "engine/Host.h"
#include "engine/render/Textures.h"
#include "engine/ui/RectTransform.h"
#include "scene/BuildShop.h"

namespace {

class StationsScreenshotTest : public StationsTest {
  protected:
    void SetUp() override {
        std::string error;
        host_ = OpenScreenshotHost([this](engine::DrawContext& d) { ui.Draw(d); }, error, true);
        ASSERT_TRUE(host_) << error;
    }
    void TearDown() override {
        host_->SetUiDrawHook(nullptr);
        scene_.reset();  // the item bar listens to the host's input, which goes first
    }

    /// Names of the panel's active texts and controls that reach outside it.
    std::vector<std::string> Outside(engine::GameObject& panel) const {
        const engine::Rect box = engine::ui::RectOf(panel)->ScreenRect();
        std::vector<std::string> out;
        std::vector<engine::Transform*> open{&panel.transform()};
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            if (!t->gameObject().activeSelf()) continue;
            for (engine::Transform* c : t->children()) open.push_back(c);
            engine::GameObject& g = t->gameObject();
            if (!g.GetComponent<engine::ui::Text>() && !g.GetComponent<engine::ui::Selectable>())
                continue;
            const engine::Rect r = engine::ui::RectOf(g)->ScreenRect();
            if (r.x < box.x - 0.5f || r.y < box.y - 0.5f || r.xMax() > box.xMax() + 0.5f ||
                r.yMax() > box.yMax() + 0.5f)
                out.push_back(g.name());
        }
        return out;
    }

    std::unique_ptr<engine::Host> host_;
};

TEST_F(StationsScreenshotTest, StationPanelsKeepEverythingInside) {
    const auto dir = ShotDir();
    std::string error;
    gui->AddMoney(25000);
    gui->UpgradeClick();
    ASSERT_TRUE(Click("UpgradeItemClick1"));
    ASSERT_TRUE(Click("CargoClick3"));
    RunFor(0.3);
    EXPECT_EQ(Outside(*hud.stationBayPanel), std::vector<std::string>{});
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-stations-bay.png", error)) << error;

    std::vector<int> hold(PlayerData::kCargoSlots, 0);
    hold[0] = 4, hold[3] = 2, hold[9] = 1, hold[15] = 3;
    pd->LoadMineStoreData(hold);
    gui->SellVisitClick();
    Step();
    EXPECT_EQ(Outside(*stations.sellPanel), std::vector<std::string>{});
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-stations-sell.png", error)) << error;
    texts_.SetLanguage("Italian");
    Step();
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-stations-sell-Italian.png", error))
        << error;
}

}  // namespace

namespace {

TEST_F(StationsScreenshotTest, TheResourceShopAndTheItemBarKeepEverythingInside) {
    const auto dir = ShotDir();
    std::string error;
    BuildShop(*scene_, hud);
    gui->AddMoney(5000);
    InventoryManage::SetItemCounts({3, 1, 0, 2, 1, 0, 12});
    ItemInventory::instance->OpenInventory();
    DriveTo(ColumnOf(5));
    ASSERT_TRUE(Click("BazarVisitClick"));
    ASSERT_TRUE(Click("SemiNukeClick"));
    RunFor(0.3);
    engine::GameObject& panel = BazarManage::instance->transform().GetChild(0)->gameObject();
    EXPECT_EQ(Outside(panel), std::vector<std::string>{});
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-stations-shop.png", error)) << error;
    texts_.SetLanguage("Spanish");
    ASSERT_TRUE(Click("BigNukeClick"));
    Step();
    EXPECT_EQ(Outside(panel), std::vector<std::string>{});
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-stations-shop-Spanish.png", error))
        << error;

    // The item bar down the right edge of the playing screen, the counts on it.
    ASSERT_TRUE(Click("CloseStationPanel"));
    RunFor(0.3);
    engine::GameObject& bar = *scene_->FindByName("inventoryItmObj");
    EXPECT_EQ(Outside(*hud.playPanel), std::vector<std::string>{});
    EXPECT_EQ(Outside(bar), std::vector<std::string>{});
    ASSERT_TRUE(host_->Screenshot(*scene_, dir / "moltrax-hud-items.png", error)) << error;
}

}  // namespace

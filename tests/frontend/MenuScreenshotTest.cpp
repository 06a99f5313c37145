// The menu drawn headless by the same renderer as the window, as a player
// sees it on a first run and once New game is pressed. The picture is saved
// (to $MOLTRAX_SHOT_DIR, or the temporary directory) for people to look at.

#include <cstdlib>
#include <filesystem>

#include "../support/ScreenshotHost.h"
#include "FrontendFixture.h"
#include "art/Sprites.h"
#include "engine/Host.h"
#include "engine/Image.h"
#include "engine/render/Textures.h"
#include "engine/ui/RectTransform.h"
#include "frontend/MenuScreen.h"
#include "frontend/SelectGame.h"

namespace {

struct Average {
    float r = 0, g = 0, b = 0;
    float Brightness() const { return (r + g + b) / 3; }
    // How far the colour is from grey.
    float Saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

Average Over(const engine::Image& im, engine::Rect box) {
    Average a;
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            const std::uint8_t* p = im.pixel(x, y);
            a.r += p[0], a.g += p[1], a.b += p[2];
            ++n;
        }
    }
    a.r /= n, a.g /= n, a.b /= n;
    return a;
}

class MenuScreenshotTest : public FrontendTest {
  protected:
    void SetUp() override {
        std::string error;
        host_ = OpenScreenshotHost([this](engine::DrawContext& d) { ui.Draw(d); }, error);
        ASSERT_TRUE(host_) << error;
    }
    void TearDown() override { host_->SetUiDrawHook(nullptr); }

    /// The screen rectangle of an element, in pixels.
    engine::Rect Where(engine::ObjectId id) {
        return engine::ui::RectOf(*scene_->Find(id))->ScreenRect();
    }

    std::unique_ptr<engine::Host> host_;
};

TEST_F(MenuScreenshotTest, TheFirstRunMenuAndItsLoadingOverlay) {
    MenuScreen menu = BuildMenuScreen(scene(), OutsideLinks{});
    Step();
    std::string error;
    const auto dir = ShotDir();
    ASSERT_TRUE(host_->Screenshot(scene(), dir / "moltrax-menu.png", error)) << error;

    engine::Image im;
    ASSERT_TRUE(host_->Capture(scene(), im));
    ASSERT_EQ(im.width, 1280);
    // The title's letters are gold: strongly coloured and bright.
    const engine::Rect title = engine::ui::RectOf(*scene_->FindByName("Title"))->ScreenRect();
    int gold = 0;
    for (int y = static_cast<int>(title.y); y < static_cast<int>(title.yMax()); ++y)
        for (int x = static_cast<int>(title.x); x < static_cast<int>(title.xMax()); ++x) {
            const std::uint8_t* p = im.pixel(x, y);
            gold += p[0] > 200 && p[1] > 150 && p[2] < 120;
        }
    EXPECT_GT(gold, 3000);
    // The greyed-out Load game looks duller than New game above it.
    const SelectGame& m = *menu.selectGame;
    const Average newGame = Over(im, Where(m.firstNewGameObj));
    const Average loadGame = Over(im, Where(m.firstLoadGameObj));
    EXPECT_LT(loadGame.Saturation() + 10, newGame.Saturation());

    // The other languages' texts must fit the same layout.
    for (const char* language : {"Italian", "Spanish"}) {
        texts_.SetLanguage(language);
        const std::string file = std::string("moltrax-menu-") + language + ".png";
        ASSERT_TRUE(host_->Screenshot(scene(), dir / file, error)) << error;
    }
    texts_.SetLanguage("English");
    for (const char* handler : {"SoundToggleClick", "VibarationToggleClick", "ControllerTypeSet"})
        ASSERT_TRUE(Click(handler));
    ASSERT_TRUE(host_->Screenshot(scene(), dir / "moltrax-menu-switches.png", error)) << error;

    ASSERT_TRUE(Click("NewGameClick"));
    ASSERT_TRUE(host_->Capture(scene(), im));
    ASSERT_TRUE(host_->Screenshot(scene(), dir / "moltrax-menu-loading.png", error)) << error;
    // The overlay dims the whole menu behind its panel.
    EXPECT_LT(Over(im, {0, 0, 200, 200}).Brightness(), 60);
}

}  // namespace

// The playing screen of the shipped game as a player reads it, in the real
// font: the money counter keeps a rich player's coins on one line in its box,
// the speed boost's seconds stay clear of the slid-out item bar, and the name
// of a mineral found, rising over the sky, has the warnings' dark rim round
// every letter.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SaveMaker.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"
#include "world/Minerals.h"

namespace {

using engine::Action;
using engine::Rect;
using testsupport::SaveMaker;
using testsupport::ShippedGame;

// One DrawText call: its string, its box as measured, and its colour, which tells a text from the
// rim drawn under it.
struct Line {
    std::string text;
    Rect rect;
    engine::Color color;
};

// Every line of text the UI draws, measured in the real font.
class LineRecorder final : public engine::DrawContext {
  public:
    // Only sizes are asked of the real context; nothing is drawn on it. It is held by reference,
    // so the recorder must not be used once its host is gone.
    explicit LineRecorder(engine::DrawContext& real) : real_(real) {}

    std::vector<Line> lines;

    engine::Vec2 targetSize() const override { return real_.targetSize(); }
    void DrawImage(const std::string&, Rect, Rect, engine::Color, float, engine::Vec2) override {}
    void DrawPolygon(const std::string&, std::span<const engine::Vec2>,
                     std::span<const engine::Vec2>, engine::Color) override {}
    void FillRect(Rect, engine::Color) override {}
    engine::Vec2 MeasureText(std::string_view utf8, int fontSize, bool bold) override {
        return real_.MeasureText(utf8, fontSize, bold);
    }
    void DrawText(std::string_view utf8, engine::Vec2 topLeft, int fontSize, bool bold,
                  engine::Color color) override {
        const engine::Vec2 size = MeasureText(utf8, fontSize, bold);
        // Lines go in as they come, with transparent ones and repeats included; sorting them out
        // is left to the reader of the list.
        lines.push_back({std::string(utf8), {topLeft.x, topLeft.y, size.x, size.y}, color});
    }
    // Clips are ignored, so a line counts with its whole box even where a mask would cut it.
    void PushClip(Rect) override {}
    void PopClip() override {}

    // The lines of `text` drawn in full colour (not a rim under them).
    std::vector<Rect> Of(std::string_view text, engine::Color color) const {
        // Text and colour must match exactly. A text drawn in pieces over several lines gives no
        // match, since no piece equals the whole, so a count of one means one unbroken line.
        std::vector<Rect> out;
        for (const Line& l : lines)
            if (l.text == text && l.color == color) out.push_back(l.rect);
        return out;
    }

  private:
    engine::DrawContext& real_;
};

// Shared edges count as inside.
bool Inside(Rect r, Rect outer) {
    return r.x >= outer.x && r.y >= outer.y && r.xMax() <= outer.xMax() && r.yMax() <= outer.yMax();
}

// Boxes that only touch don't overlap: one ending at x = 100 and one starting there give false.
bool Overlap(Rect a, Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Fixture with one shipped game and lookups by object name. OnScreen and TextOf dereference what
// they find, so the name must exist in the scene. The tests run Layout before comparing boxes, so
// that these match the current texts.
class PlayingScreenTest : public ::testing::Test {
  protected:
    ShippedGame game;

    Rect OnScreen(const char* name) {
        return engine::ui::RectOf(*game.scene().FindByName(name))->ScreenRect();
    }
    engine::ui::Text& TextOf(const char* name) {
        return *game.scene().FindByName(name)->GetComponent<engine::ui::Text>();
    }
    void Screenshot(const std::string& name) {
        std::string error;
        auto host =
            OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
        // Without a host the picture is left out quietly, and the checks already made keep their
        // result.
        if (!host) return;
        EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / name, error)) << error;
        host->SetUiDrawHook(nullptr);
    }
};

TEST_F(PlayingScreenTest, TheMoneyCounterKeepsEightFiguresOnOneLineInItsBox) {
    ASSERT_TRUE(game.LoadGame(SaveMaker().Money(99'999'999)));
    ASSERT_TRUE(game.CloseMessages());
    std::string error;
    // This host only lends its font for measuring, hence no drawing hook.
    auto host = OpenScreenshotHost(nullptr, error);
    if (!host) GTEST_SKIP() << error;
    game.ui().Layout();
    const engine::ui::Text& money = TextOf("ttlMoneyTxt");
    ASSERT_EQ(money.text, "$ 99999999");
    LineRecorder recorder(host->draw());
    game.ui().Draw(recorder);
    // The counter's own colour is asked for, so a shadow or rim in another colour isn't counted as
    // a second line.
    const std::vector<Rect> lines = recorder.Of(money.text, money.color);
    ASSERT_EQ(lines.size(), 1u) << "the coins on one line";
    const Rect plate = OnScreen("MoneyPlate");
    EXPECT_TRUE(Inside(lines[0], plate))
        << lines[0].x << ".." << lines[0].xMax() << " in " << plate.x << ".." << plate.xMax();
    EXPECT_FALSE(Overlap(lines[0], OnScreen("coin")));
    EXPECT_FALSE(Overlap(plate, OnScreen("DepthPlate")));
    EXPECT_FALSE(Overlap(plate, OnScreen("pauseButton")));
    // The measuring host is closed before Screenshot opens its own. The recorder still refers to
    // the old one and isn't used after this.
    host.reset();
    Screenshot("playing-money-8-figures.png");
}

TEST_F(PlayingScreenTest, TheSpeedBoostsSecondsStayClearOfTheItemBar) {
    // The save holds two of the fourth item and none of the others.
    ASSERT_TRUE(game.LoadGame(SaveMaker().Patch({{"inventoryItemData", {0, 0, 0, 2, 0, 0, 0}}})));
    ASSERT_TRUE(game.CloseMessages());
    // The items work under the ground: two rows down first.
    ASSERT_TRUE(game.DriveUntil(
        Action::Down, [&] { return game.Dump()["row"] >= 2; }, 20));
    game.RunSeconds(1);
    // The bar is opened first and not closed again, so it is still out when the boxes are
    // compared.
    ASSERT_TRUE(game.Click("InventoryClick"));
    game.RunSeconds(1);
    ASSERT_TRUE(game.Click("UseSpeedItem"));
    game.RunSeconds(1.5);
    game.ui().Layout();
    engine::GameObject& seconds = *game.scene().FindByName("speedCounterTxt");
    ASSERT_TRUE(seconds.activeInHierarchy());
    ASSERT_FALSE(seconds.GetComponent<engine::ui::Text>()->text.empty());
    // The parent's box is measured, not just the text's own.
    const Rect at = engine::ui::RectOf(seconds.transform().parent()->gameObject())->ScreenRect();
    const Rect bar = OnScreen("inventoryItmObj");
    EXPECT_FALSE(Overlap(at, bar)) << "under the item bar at " << bar.x << "," << bar.y;
    EXPECT_TRUE(Inside(at, {0, 0, 1280, 720}));
    // y grows downwards: 720 * 0.7 = 504, so the box must start in the lowest 30% of the screen.
    EXPECT_GT(at.y, 720 * 0.7f) << "at the screen's foot, clear of the vehicle";
    Screenshot("playing-speed-boost-bar-out.png");
}

TEST_F(PlayingScreenTest, TheMineralsNameHasADarkRimOverTheSky) {
    SaveMaker save;
    // The coal lies in the top row of the start column, so holding Down is enough to dig it up.
    ASSERT_TRUE(game.LoadGame(save.Tile(0, save.startColumn(), Minerals::Coal, 1)));
    ASSERT_TRUE(game.CloseMessages());
    std::string error;
    auto host = OpenScreenshotHost(nullptr, error);
    if (!host) GTEST_SKIP() << error;
    game.Hold(Action::Down);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Polled until the name is there and almost opaque, because a fading text would spoil
            // the colour checks below.
            const engine::ui::Text& t = TextOf("mineralNameTxt");
            return !t.text.empty() && t.color.a > 0.9f;
        },
        10));
    game.Release(Action::Down);
    // No game time runs between the wait and the drawing, so the name is recorded in the state
    // just found.
    game.ui().Layout();
    const engine::ui::Text& flyer = TextOf("mineralNameTxt");
    LineRecorder recorder(host->draw());
    game.ui().Draw(recorder);
    ASSERT_EQ(recorder.Of(flyer.text, flyer.color).size(), 1u);
    // The rim: the same text in a dark colour, a little off it on every side.
    int rims = 0;
    for (const Line& l : recorder.lines) {
        // Skips other texts and the name itself; what remains is the same string in another
        // colour, which is taken as rim.
        if (l.text != flyer.text || l.color == flyer.color) continue;
        // The three channels together stay below 0.6, so 0.1 each passes and a mid grey of 0.5
        // each, 1.5 in all, fails.
        EXPECT_LT(l.color.r + l.color.g + l.color.b, 0.6f);
        EXPECT_GT(l.color.a, 0.5f);
        ++rims;
    }
    // At least one copy for each of the four sides; the copies are counted, their offsets are not
    // compared.
    EXPECT_GE(rims, 4) << "no dark rim round " << flyer.text;
    host.reset();
    Screenshot("playing-flyers.png");
}

}  // namespace

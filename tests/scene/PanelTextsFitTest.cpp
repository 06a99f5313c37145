// The menu and the stations' panels read cleanly in every language: with the
// game's own font, no line of text runs into another one (but for its own
// shadow), nor into an icon (a coin, a mark) beside it. A longer translation
// that overruns its place shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "economy/GemManage.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/Minerals.h"

namespace {

using engine::Action;
using engine::Rect;

struct Drawn {
    std::string what;
    Rect rect;
};

// Records, from the panel's title on (so not the playing screen under the
// panel), each line of text with its size in the real font, and each icon.
class PanelRecorder final : public engine::DrawContext {
  public:
    PanelRecorder(engine::DrawContext& real, std::string title)
        : real_(real), title_(std::move(title)) {}

    std::vector<Drawn> lines, icons;

    engine::Vec2 targetSize() const override { return real_.targetSize(); }
    void DrawImage(const std::string& texture, Rect, Rect dst, engine::Color tint, float,
                   engine::Vec2) override {
        if (on_ && tint.a > 0.01f && texture.starts_with("icon/") && Visible(dst))
            icons.push_back({texture, Clipped(dst)});
    }
    void DrawPolygon(const std::string&, std::span<const engine::Vec2>,
                     std::span<const engine::Vec2>, engine::Color) override {}
    void FillRect(Rect, engine::Color) override {}
    engine::Vec2 MeasureText(std::string_view utf8, int fontSize, bool bold) override {
        return real_.MeasureText(utf8, fontSize, bold);
    }
    void DrawText(std::string_view utf8, engine::Vec2 topLeft, int fontSize, bool bold,
                  engine::Color color) override {
        if (utf8 == title_) {  // the panel's own title, drawn over whatever came before
            on_ = true;
            lines.clear();
            icons.clear();
        }
        if (!on_ || color.a <= 0.01f) return;
        const engine::Vec2 size = MeasureText(utf8, fontSize, bold);
        const Rect line{topLeft.x, topLeft.y, size.x, size.y};
        if (Visible(line)) lines.push_back({std::string(utf8), Clipped(line)});
    }
    void PushClip(Rect r) override { clips_.push_back(Clipped(r)); }
    void PopClip() override {
        if (!clips_.empty()) clips_.pop_back();
    }

  private:
    // What a scroll view's mask leaves of `r`.
    Rect Clipped(Rect r) const {
        if (clips_.empty()) return r;
        const Rect& c = clips_.back();
        const float left = std::max(c.x, r.x), top = std::max(c.y, r.y);
        const float right = std::min(c.xMax(), r.xMax()), bottom = std::min(c.yMax(), r.yMax());
        return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
    }
    bool Visible(Rect r) const {
        const Rect c = Clipped(r);
        return c.width > 1 && c.height > 1;
    }

    std::vector<Rect> clips_;
    engine::DrawContext& real_;
    std::string title_;
    bool on_ = false;
};

constexpr float kLabelMargin = 4;  // pixels a button's label keeps from each edge

// Overlaps by more than a pixel across and three down: glyph boxes may touch,
// and a text's shadow, a few pixels down, reaches into its next line's box.
bool Overlap(Rect a, Rect b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 1 && h > 3;
}

struct Language {
    const char* name;
    const char* button;  // the menu's language button
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

struct Station {
    int columnFromStart;
    const char* visit;  // the visit button's handler
    const char* title;  // the panel's title object
    const char* close;  // its close button's handler
};

// In the order the surface is driven: left to the mission board, then right.
constexpr Station kStations[] = {
    {-9, "MissionClick", "missionBoardTitle", "CloseStationPanel"},
    {-5, "UpgradeClick", "stationBayTitle", "CloseUpgradePanel"},
    {8, "SellVisitClick", "sellTitle", "CloseStationPanel"},
    {12, "BazarVisitClick", "bazarTitle", "CloseStationPanel"},
};

// Every shown button under `root` has its label inside it, a few pixels clear
// of its sides, in the real font.
void CheckButtonLabels(engine::GameObject& root, engine::DrawContext& real) {
    if (!root.activeInHierarchy()) return;
    if (root.GetComponent<engine::ui::Button>()) {
        const auto* label = root.GetComponentInChildren<engine::ui::Text>(false);
        if (label && !label->text.empty()) {
            const float room = engine::ui::RectOf(root)->ScreenRect().width - 2 * kLabelMargin;
            // A wrapping label takes more lines, but no word of it may be wider.
            float width = 0;
            if (label->wrap) {
                std::istringstream words(label->text);
                for (std::string word; words >> word;)
                    width = std::max(width, real.MeasureText(word, label->fontSize, label->bold).x);
            } else {
                width = real.MeasureText(label->text, label->fontSize, label->bold).x;
            }
            if (width > room)
                ADD_FAILURE() << root.name() << ": \"" << label->text << "\" is " << width
                              << " pixels wide in a button with room for " << room;
        }
    }
    for (engine::Transform* child : root.transform().children())
        CheckButtonLabels(child->gameObject(), real);
}

class PanelTextsFitTest : public ::testing::TestWithParam<Language> {
  protected:
    testsupport::ShippedGame game;

    // The language from the menu's button, past its loading pop-up.
    void ChooseLanguage() {
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(GetParam().button); }, 10));
        ASSERT_TRUE(game.Click(GetParam().button));
        game.RunSeconds(2.1);
        ASSERT_EQ(game.Dump()["language"], GetParam().name);
    }

    // Every fault of the panel now on screen, whose title object is `title`.
    // The lines drawn go to `drawn` if given.
    void CheckPanel(const char* title, engine::GameObject* under = nullptr,
                    std::vector<Drawn>* drawn = nullptr) {
        // The real font's sizes come from a headless host, open only for this.
        std::string error;
        auto host = OpenScreenshotHost(nullptr, error);
        if (!host) GTEST_SKIP() << error;
        game.ui().Layout();
        engine::GameObject* object = under ? nullptr : game.scene().FindByName(title);
        if (under) {
            for (engine::Transform* child : under->transform().children())
                if (child->gameObject().name() == title) object = &child->gameObject();
        }
        ASSERT_NE(object, nullptr) << title;
        const auto* text = object->GetComponent<engine::ui::Text>();
        PanelRecorder recorder(host->draw(), text->text);
        CheckButtonLabels(object->transform().parent()->gameObject(), host->draw());
        game.ui().Draw(recorder);
        ASSERT_FALSE(recorder.lines.empty()) << title << " not drawn";
        const auto& lines = recorder.lines;
        if (drawn) *drawn = lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                if (lines[i].what != lines[j].what && Overlap(lines[i].rect, lines[j].rect))
                    ADD_FAILURE() << title << ": \"" << lines[i].what << "\" runs into \""
                                  << lines[j].what << "\"";
            }
            for (const Drawn& icon : recorder.icons) {
                if (Overlap(lines[i].rect, icon.rect))
                    ADD_FAILURE() << title << ": \"" << lines[i].what << "\" runs into "
                                  << icon.what;
            }
        }
    }
};

TEST_P(PanelTextsFitTest, TheMenu) {
    ChooseLanguage();
    CheckPanel("Title", game.scene().FindByName("MenuBand"));
}

TEST_P(PanelTextsFitTest, TheStationsPanels) {
    ChooseLanguage();
    ASSERT_TRUE(game.NewGameWithoutTutorial());

    const int start = PlayerMovement::instance->mineGrid->GridCollumns() / 2;
    for (const Station& station : kStations) {
        SCOPED_TRACE(station.visit);
        ASSERT_TRUE(game.DriveAlongTheSurfaceTo(start + station.columnFromStart));
        ASSERT_TRUE(game.Click(station.visit));
        game.RunSeconds(0.6);
        CheckPanel(station.title);
        if (station.visit == std::string_view("MissionClick")) {
            ASSERT_TRUE(game.Click("AchievementsClick"));
            game.RunSeconds(0.6);
            CheckPanel("achievementsTitle");
            ASSERT_TRUE(game.Click("CloseAchievementsClick"));
            game.RunSeconds(0.6);
        }
        ASSERT_TRUE(game.Click(station.close));
        game.RunSeconds(0.6);
    }
}

TEST_P(PanelTextsFitTest, ThePauseMenu) {
    ChooseLanguage();
    ASSERT_TRUE(game.NewGameWithoutTutorial());
    ASSERT_TRUE(game.Click("PauseClick"));
    game.RunSeconds(0.6);
    CheckPanel("pauseTitle");
}

// The pop-up of a gem found: its title, the gem's description and the reward
// below one another, inside the pop-up's panel, for every gem.
TEST_P(PanelTextsFitTest, TheGemPopUp) {
    ChooseLanguage();
    ASSERT_TRUE(game.NewGameWithoutTutorial());
    engine::GameObject* popUp = game.scene().FindByName("GemMessagePopup");
    ASSERT_NE(popUp, nullptr);
    engine::GameObject& panel = popUp->transform().children().front()->gameObject();
    for (int gem = Minerals::Poudretteite; gem <= Minerals::Painite; ++gem) {
        SCOPED_TRACE(gem);
        GemManage::instance->GemPopUpShow(gem);
        game.RunSeconds(0.6);
        std::vector<Drawn> lines;
        CheckPanel("Title", &panel, &lines);
        const Rect box = engine::ui::RectOf(panel)->ScreenRect();
        EXPECT_GE(lines.size(), 4u) << "the title, the description's lines and the reward";
        for (const Drawn& line : lines) {
            EXPECT_TRUE(line.rect.x >= box.x && line.rect.y >= box.y &&
                        line.rect.xMax() <= box.xMax() && line.rect.yMax() <= box.yMax())
                << "\"" << line.what << "\" outside the pop-up's panel";
        }
        ASSERT_TRUE(game.Click("BackPopUp"));
        game.RunSeconds(0.6);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTextsFitTest,
                         ::testing::Values(Language{"English", "SetEnglish"},
                                           Language{"Italian", "SetItali"},
                                           Language{"Spanish", "SetSpanish"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The mission board's titles in each language, measured in the game's own
// font: every mission's name stays inside the title box of its row in the
// list, clear of the coin and the reward beside it, and inside the title of
// the chosen mission's details.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "../support/ScreenshotHost.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "missions/MissionManage.h"
#include "missions/MissionObjEnable.h"
#include "support/ShippedGame.h"

namespace {

using engine::ui::Text;

// Why `text`, drawn with the font, size and box of `style`, does not fit the
// box; empty when it fits.
std::string Misfit(engine::DrawContext& dc, const Text& style, const std::string& text) {
    const engine::Rect box = engine::ui::RectOf(style.gameObject())->rect();
    auto width = [&](std::string_view s) {
        return dc.MeasureText(s, style.fontSize, style.bold).x;
    };
    const std::vector<engine::ui::TextLine> lines =
        engine::ui::LayoutLines({{text, style.color}}, style.wrap ? box.width : 0, width);
    for (const engine::ui::TextLine& line : lines) {
        if (line.width > box.width + 0.5f)
            return "runs " + std::to_string(line.width - box.width) + " px past its box";
    }
    const float lineHeight = dc.MeasureText(" ", style.fontSize, style.bold).y * style.lineSpacing;
    if (lines.size() * lineHeight > box.height + 0.5f)
        return std::to_string(lines.size()) + " lines do not fit its box's height";
    return {};
}

struct Language {
    const char* name;
    const char* button;  // its button on the menu
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class BoardTextsTest : public ::testing::TestWithParam<Language> {};

TEST_P(BoardTextsTest, EveryMissionTitleFitsItsRowAndTheDetails) {
    testsupport::ShippedGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click(GetParam().button));
    game.RunSeconds(2.1);  // the switch's loading pop-up
    ASSERT_TRUE(game.NewGame());
    ASSERT_EQ(engine::localization().CurrentLanguage(), GetParam().name);
    const MissionManage& missions = *MissionManage::instance;
    ASSERT_EQ(missions.missionObjList.size(), missions.missionObj.size());

    int checked = 0;
    std::string error;
    auto host = OpenScreenshotHost(
        [&](engine::DrawContext& dc) {
            const Text& details = *game.scene().Find(missions.msnTitle)->GetComponent<Text>();
            for (engine::ObjectId id : missions.missionObjList) {
                const auto* entry = game.scene().Find(id)->GetComponent<MissionObjEnable>();
                const Text& title = *game.scene().Find(entry->missionTitle)->GetComponent<Text>();
                if (const std::string why = Misfit(dc, title, title.text); !why.empty())
                    ADD_FAILURE() << "\"" << title.text << "\" in the list " << why;
                if (const std::string why = Misfit(dc, details, title.text); !why.empty())
                    ADD_FAILURE() << "\"" << title.text << "\" in the details " << why;
                ++checked;
            }
        },
        error);
    if (!host) GTEST_SKIP() << error;
    ASSERT_TRUE(host->Screenshot(game.scene(), ShotDir() / "moltrax-board-texts.png", error))
        << error;
    host->SetUiDrawHook(nullptr);
    EXPECT_EQ(checked, static_cast<int>(missions.missionObj.size()));
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardTextsTest,
                         ::testing::Values(Language{"English", "SetEnglish"},
                                           Language{"Italian", "SetItali"},
                                           Language{"Spanish", "SetSpanish"}));

}  // namespace

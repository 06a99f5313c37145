/*
 * Plays parsed scripts frame by frame against a real Input and a fake UI, with no window. Each
 * test turns a script text into a runner, drives it in steps of 1/30 s until it stops, then
 * compares what it left behind: action events stamped with their frame, pointer events, filled
 * fields, a dump or an error text. The fixture shares one Input, one fake UI and one frame counter
 * between these steps, so controls, fields and hooks must be in place before the run starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/UiAutomation.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 30;

// A UI with controls at fixed places; a "panel" may lie over some of them.
struct FakeUi : UiAutomation, PointerSink {
    std::map<std::string, Vec2, std::less<>> controls;
    std::string coveredBy;  // non-empty: every control is under this panel
    // TypeText only overwrites names already here, so a test must add a field, even with an empty
    // text, before a script can type into it.
    std::map<std::string, std::string, std::less<>> fields;
    std::vector<std::string> pointer;

    // Looks for the name first and the cover second, so a missing control is reported as missing
    // even under a panel. The reason left in `why` ends up at the tail of the runner's error.
    std::optional<Vec2> LocateControl(std::string_view handler, std::string& why) override {
        auto it = controls.find(handler);
        if (it == controls.end()) {
            why = "no visible, interactable control has the handler " + std::string(handler);
            return std::nullopt;
        }
        if (!coveredBy.empty()) {
            why = "it lies under " + coveredBy;
            return std::nullopt;
        }
        return it->second;
    }
    std::vector<std::string> ReachableControls() override {
        std::vector<std::string> out;
        if (coveredBy.empty())
            for (const auto& [handler, at] : controls) out.push_back(handler);
        return out;
    }
    bool TypeText(std::string_view field, std::string_view text, std::string& why) override {
        auto it = fields.find(field);
        if (it == fields.end()) {
            why = "no such field";
            return false;
        }
        it->second = text;
        return true;
    }
    void PointerDown(int id, Vec2 p) override { pointer.push_back("down " + Where(id, p)); }
    void PointerUp(int id, Vec2 p) override { pointer.push_back("up " + Where(id, p)); }
    void PointerMove(int, Vec2) override {}
    static std::string Where(int id, Vec2 p) {
        return std::to_string(id) + " " + std::to_string(static_cast<int>(p.x)) + "," +
               std::to_string(static_cast<int>(p.y));
    }
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    Input input;
    FakeUi ui;
    std::vector<std::string> heard;  // "frame: action+/-"
    // A member, not a local of RunOut, because the callback in SetUp reads it to stamp events as
    // they arrive.
    int frame = 0;

    void SetUp() override {
        input.SetPointerSink(&ui);
        input.Subscribe([this](Action a, bool down) {
            heard.push_back(std::to_string(frame) + ": " + std::string(ActionName(a)) +
                            (down ? "+" : "-"));
        });
    }
    std::unique_ptr<ScriptRunner> Runner(const char* text) {
        const ParsedScript s = ParseScript(text);
        // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in
        // a function that returns one.
        EXPECT_TRUE(s.ok()) << s.error;
        auto r = std::make_unique<ScriptRunner>(s.commands, "trip.txt", input);
        r->SetUi(&ui);
        return r;
    }
    // Runs frames of 1/30 s until the script stops (at most `limit`).
    void RunOut(ScriptRunner& r, int limit = 1000) {
        // The limit of 1000 frames is about 33 s of game time and keeps a script that never ends
        // from hanging the test. After the loop `frame` is the number of ticks made: a stop in the
        // tick of frame 0 leaves it at 1.
        for (frame = 0; frame < limit && r.running(); ++frame) {
            input.BeginFrame();
            r.Tick(kFrame);
        }
    }
};

TEST_F(ScriptRunnerTest, WaitsAndTapsRunInGameTimeAndAddUp) {
    // The tap starts in the same frame as the release before it, as the release takes no time; 0.1
    // s is 3 frames, so the tap ends at 60 + 3 = 63.
    auto r = Runner("wait 1\npress down\nwait 0.5\nwait 0.5\nrelease down\ntap right 0.1\n");
    RunOut(*r);
    EXPECT_TRUE(r->succeeded());
    // Frame 0 is time 0: 1 s later is frame 30; two half waits end exactly at 2 s.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"30: down+", "60: down-", "60: right+", "63: right-"}));
}

TEST_F(ScriptRunnerTest, AClickPressesAndReleasesAtTheControlsCentreThroughThePointerRouting) {
    ui.controls["MenuPlayClick"] = {640, 400};
    auto r = Runner("click MenuPlayClick\nwait 0\n");
    RunOut(*r);
    EXPECT_TRUE(r->succeeded());
    EXPECT_EQ(ui.pointer, (std::vector<std::string>{"down 0 640,400", "up 0 640,400"}));
    EXPECT_EQ(frame, 2);  // pressed on one frame, released on the next
}

TEST_F(ScriptRunnerTest, AClickOnAControlThatIsNotThereOrIsCoveredFailsWithItsLine) {
    ui.controls["RefuelClick"] = {10, 10};
    auto missing = Runner("wait 0.1\nclick SellClick\nquit\n");
    RunOut(*missing);
    EXPECT_TRUE(missing->failed());
    EXPECT_EQ(
        missing->error(),
        "trip.txt:2: click SellClick: no visible, interactable control has the handler SellClick");

    // RefuelClick does exist, so only the cover can make this click fail.
    ui.coveredBy = "the pause panel";
    auto covered = Runner("click RefuelClick\n");
    RunOut(*covered);
    EXPECT_TRUE(covered->failed());
    EXPECT_EQ(covered->error(), "trip.txt:1: click RefuelClick: it lies under the pause panel");
    EXPECT_TRUE(ui.pointer.empty());
}

TEST_F(ScriptRunnerTest, TypeFillsAFieldOrFails) {
    ui.fields["emailField"] = "";
    auto r = Runner("type emailField ana@example.com\ntype passwordField x\n");
    RunOut(*r);
    EXPECT_EQ(ui.fields["emailField"], "ana@example.com");
    EXPECT_TRUE(r->failed());
    EXPECT_EQ(r->error(), "trip.txt:2: type passwordField: no such field");
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunBeforeTheRest) {
    auto r = Runner("quit\npress up\n");
    RunOut(*r);
    EXPECT_TRUE(r->quitRequested());
    // Quitting counts as success, and the press after it is not carried out.
    EXPECT_TRUE(r->succeeded());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScriptRunnerTest, DumpWritesTheRegisteredFieldsAndScreenshotsGoToTheHost) {
    const auto dir = std::filesystem::temp_directory_path() / "moltrax-script-test";
    std::filesystem::create_directories(dir);
    const std::string dump = (dir / "state.json").string();
    const std::string text = "screenshot " + (dir / "a.png").string() + "\ndump " + dump + "\n" +
                             "screenshot /nowhere/b.png\n";
    auto r = Runner(text.c_str());
    std::vector<std::string> shots;
    r->SetScreenshot([&](const std::filesystem::path& f, std::string& error) {
        shots.push_back(f.filename().string());
        // The name is recorded before the refusal, so b.png is in `shots` although that screenshot
        // fails.
        if (f.parent_path() == "/nowhere") {
            error = "no such directory";
            return false;
        }
        return true;
    });
    r->AddDumpField("money", [] { return nlohmann::json(1500); });
    r->AddDumpField("panel", [] { return nlohmann::json("UpgradePanel"); });
    RunOut(*r);

    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(r->failed());
    EXPECT_EQ(r->error(), "trip.txt:3: screenshot /nowhere/b.png: no such directory");
    std::ifstream in(dump);
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["money"], 1500);
    EXPECT_EQ(j["panel"], "UpgradePanel");
    // `screen` was not registered above: the runner adds it to the dump by itself.
    EXPECT_EQ(j["screen"]["width"], 1280);
    EXPECT_EQ(j["screen"]["orientation"], "landscape");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine

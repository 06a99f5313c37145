/*
 * Plays parsed commands against the input service, the UI and the file system as game time passes.
 * Tick advances the clock, lets go of what an earlier frame pressed, then runs commands through
 * Execute until one yields, fails or ends the run. Many commands can share a frame; waits, taps
 * and clicks are what spread a script over several. resumeAt_ is the deadline that waits and taps
 * push forward, and once the state leaves Running, Tick does nothing more.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/script/UiAutomation.h"

namespace engine {
namespace {
// Waits end on the frame that reaches them; a frame time that adds up to the
// wait only after rounding still counts.
constexpr double kTimeSlack = 1e-6;
}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string source, Input& input)
    : commands_(std::move(commands)), source_(std::move(source)), input_(input) {
    // These are defaults that a later AddDumpField of the same name replaces. The "buttons" field
    // captures `this`, so the runner has to stay at its address, and it reads ui_ at dump time, so
    // SetUi may come later.
    AddDumpField("screen", [] {
        const Screen& s = screen();
        return nlohmann::json{
            {"width", s.width},
            {"height", s.height},
            {"safeArea", {s.safeArea.x, s.safeArea.y, s.safeArea.width, s.safeArea.height}},
            {"orientation", IsLandscape(s.orientation()) ? "landscape" : "portrait"}};
    });
    AddDumpField("panel", [] { return nlohmann::json(nullptr); });
    AddDumpField("buttons", [this] {
        return ui_ ? nlohmann::json(ui_->ReachableControls()) : nlohmann::json::array();
    });
}

void ScriptRunner::AddDumpField(const std::string& name, std::function<nlohmann::json()> field) {
    dumpFields_[name] = std::move(field);
}

nlohmann::json ScriptRunner::Dump() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, field] : dumpFields_) out[name] = field();
    return out;
}

void ScriptRunner::Fail(const std::string& why) {
    // The first outcome stands: a run that is done, quit or failed keeps its state and message.
    if (state_ != State::Running) return;
    state_ = State::Failed;
    error_ = source_ + ": " + why;
}

// Returns false in each case, so that Execute can fail and stop the frame in a single return
// statement.
bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
    state_ = State::Failed;
    error_ = source_ + ":" + std::to_string(c.line) + ": " + why;
    return false;
}

void ScriptRunner::Tick(double seconds) {
    if (state_ != State::Running) return;
    // The first frame's length is not counted, which makes that frame time 0.
    if (started_) now_ += seconds;
    started_ = true;
    // Handled before the wait check, so a click is held for exactly one Tick. Pressed at 1.0 and
    // released at 1.016, it makes a following wait of 0.5 end at 1.516.
    if (pendingUp_) {
        input_.PointerUp(0, *pendingUp_);
        pendingUp_.reset();
        resumeAt_ = std::max(resumeAt_, now_);  // later waits count from the release
    }
    if (now_ + kTimeSlack < resumeAt_) return;
    // Reached only once the deadline has passed. No command runs between a tap's press and this
    // release.
    if (pendingRelease_) {
        input_.Set(*pendingRelease_, InputSource::Script, 0, false);
        pendingRelease_.reset();
    }
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        if (!Execute(c)) return;
        if (state_ != State::Running) return;
        // The flag is cleared here, and the next Tick goes on with the following command. If the
        // last command yields, the run is not done until a later Tick, after its wait or release.
        if (yield_) {
            yield_ = false;
            return;
        }
    }
    state_ = State::Done;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    std::string why;
    log::Debug("script: line " + std::to_string(c.line));
    switch (c.kind) {
        case K::Wait:
            // With frames of 0.03 s, two waits of 0.1 end at 0.12 and 0.21; counted from the frame
            // that ended the first, the second would end at 0.24.
            resumeAt_ += c.seconds;  // from the last deadline, so waits add up exactly
            // A deadline already passed does not yield, so the next command runs in this same
            // frame.
            yield_ = now_ + kTimeSlack < resumeAt_;
            return true;
        case K::Press:
        case K::Release:
            input_.Set(c.action, InputSource::Script, 0, c.kind == K::Press);
            return true;
        case K::Tap:
            input_.Set(c.action, InputSource::Script, 0, true);
            pendingRelease_ = c.action;
            resumeAt_ += c.seconds;
            yield_ = true;  // the release comes on a later frame, even for a tap of 0 s
            // The deadline may lie behind now_, so it is moved just past it. The release then
            // needs a frame on which game time has advanced.
            if (c.seconds == 0) resumeAt_ = now_ + kTimeSlack * 2;
            return true;
        case K::Click: {
            if (!ui_) return Fail(c, "click " + c.target + ": there is no UI to click on");
            // Located before the pointer goes down, so a missing control fails the run without a
            // press.
            const std::optional<Vec2> at = ui_->LocateControl(c.target, why);
            if (!at) return Fail(c, "click " + c.target + ": " + why);
            input_.PointerDown(0, *at);
            pendingUp_ = *at;
            yield_ = true;
            return true;
        }
        case K::Type:
            if (!ui_) return Fail(c, "type " + c.target + ": there is no UI to type into");
            if (!ui_->TypeText(c.target, c.text, why))
                return Fail(c, "type " + c.target + ": " + why);
            return true;
        case K::Screenshot:
            if (!screenshot_) return Fail(c, "screenshot: this run cannot take screenshots");
            if (!screenshot_(c.target, why)) return Fail(c, "screenshot " + c.target + ": " + why);
            log::Info("script: screenshot " + c.target);
            return true;
        case K::Dump:
            // The fields are computed now, so the file reflects the commands already run in this
            // frame.
            if (!storage::ReplaceFile(c.target, Dump().dump(2) + "\n", &why))
                return Fail(c, "dump " + c.target + ": " + why);
            return true;
        case K::Quit:
            // Tick sees the changed state and stops, so commands after `quit` do not run.
            state_ = State::Quit;
            return true;
    }
    return true;
}

}  // namespace engine

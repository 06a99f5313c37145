#pragma once
// Plays a script, one frame at a time, in the frame's input phase. Presses go
// to the input service as the "script" source; clicks go through the same
// pointer routing as the mouse (pointer 0), pressed on one frame and released
// on the next. The run fails at the first command that cannot be done (a
// control that is not there, a screenshot that cannot be written), with the
// script's line in the message.

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/Script.h"

namespace engine {

class Input;
class UiAutomation;

class ScriptRunner {
  public:
    /// Saves the screen as PNG; false with the reason.
    using Screenshot = std::function<bool(const std::filesystem::path&, std::string& error)>;

    /// `source` names the script in messages (its file).
    ScriptRunner(std::vector<ScriptCommand> commands, std::string source, Input& input);

    void SetScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }
    /// The UI that clicks and typing go to (not owned; nullptr for none).
    void SetUi(UiAutomation* ui) { ui_ = ui; }

    /// Adds (or replaces) a field of the `dump` summary, computed when a dump
    /// is written. "screen" and "panel" are there from the start; "panel" is
    /// null until the game says which panel is open.
    void AddDumpField(const std::string& name, std::function<nlohmann::json()> field);
    /// The summary a `dump` writes now.
    nlohmann::json Dump() const;

    /// Runs the commands due in a frame that lasted `seconds` of game time.
    /// The first call is the script's time 0.
    void Tick(double seconds);

    bool running() const { return state_ == State::Running; }
    /// Every command ran (or `quit` was reached).
    bool succeeded() const { return state_ == State::Done || state_ == State::Quit; }
    bool failed() const { return state_ == State::Failed; }
    bool quitRequested() const { return state_ == State::Quit; }
    /// "FILE:LINE: what went wrong", once failed.
    const std::string& error() const { return error_; }

    /// Fails the run from outside (the game stopped before the script ended).
    void Fail(const std::string& why);

  private:
    enum class State { Running, Done, Quit, Failed };

    bool Execute(const ScriptCommand& c);
    bool Fail(const ScriptCommand& c, const std::string& why);

    std::vector<ScriptCommand> commands_;
    std::string source_;
    Input& input_;
    UiAutomation* ui_ = nullptr;
    Screenshot screenshot_;
    std::map<std::string, std::function<nlohmann::json()>> dumpFields_;

    State state_ = State::Running;
    std::string error_;
    std::size_t next_ = 0;
    bool started_ = false;
    bool yield_ = false;                    // the command just run ends this frame's work
    double now_ = 0;                        // script time
    double resumeAt_ = 0;                   // end of the current wait
    std::optional<Vec2> pendingUp_;         // a click's release, due on the next frame
    std::optional<Action> pendingRelease_;  // a tap's release, due when its wait ends
};

}  // namespace engine

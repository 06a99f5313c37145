#pragma once
// A play script: one command per line, run in game time, the same with or
// without a window.
//   wait SECONDS            carry on once that much game time has passed
//   press ACTION            hold an action (up, down, left, right, back, item1 ... item7)
//   release ACTION          let it go
//   tap ACTION SECONDS      hold it for that long, then let go
//   click HANDLER           press and release the pointer on the control with that handler
//   type FIELD TEXT         type TEXT (the rest of the line) into an input field
//   screenshot FILE.png     save the screen as it is now
//   dump FILE.json          write a summary of the game's state
//   quit                    end the run
// Blank lines and lines starting with '#' are skipped, and so is a UTF-8
// byte-order mark at the start.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct ScriptCommand {
    enum class Kind { Wait, Press, Release, Tap, Click, Type, Screenshot, Dump, Quit };
    Kind kind = Kind::Quit;
    int line = 0;                // 1-based line of the script
    double seconds = 0;          // wait, tap
    Action action = Action::Up;  // press, release, tap
    std::string target;          // click: handler; type: field; screenshot, dump: file
    std::string text;            // type
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0 when the whole script was read
    std::string error;  // "line N: what is wrong"
    bool ok() const { return errorLine == 0; }
};

/// Reads a script; stops at the first malformed line.
ParsedScript ParseScript(std::string_view text);

}  // namespace engine

/*
 * Turns the text of a script into a list of commands, or into the first error with its line
 * number. ParseScript cuts the text into lines and hands each one that is neither blank nor a
 * comment to ParseLine, which splits off words and checks them against the verb. Errors travel as
 * strings, an empty one meaning success. The helpers work on views into the caller's text; the
 * commands hold their own strings, so the text need not outlive the call.
 */
#include "engine/script/Script.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Dropping '\r' lets files with Windows line ends read the same as others.
std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Splits off the first word; `rest` is what follows, trimmed.
std::string_view Word(std::string_view s, std::string_view& rest) {
    // An empty or blank input yields an empty word and an empty rest, which is how callers notice
    // a missing argument.
    s = Trim(s);
    const auto end = s.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return s;
    }
    rest = Trim(s.substr(end));
    return s.substr(0, end);
}

// The whole word has to be a number, so "1.5s" fails on its tail. from_chars also reads "inf" and
// "nan", which the finite test turns away, and negative times are refused. `out` may have been
// written even when this returns false.
bool Seconds(std::string_view s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

// The name must be longer than the ending: a bare ".png" does not pass. Case counts, so "a.PNG"
// does not end with ".png".
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() > tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Reads one command; returns an empty string or what is wrong with it.
std::string ParseLine(std::string_view line, ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    std::string_view rest;
    // For "type name Ann  Lee" the verb is "type", arg1 is "name" and arg2 is "Ann  Lee", with its
    // inner spaces kept.
    const std::string_view verb = Word(line, rest);
    std::string_view arg2;
    const std::string_view arg1 = Word(rest, arg2);
    // Refuses leftovers after a complete command. A '#' behind a command is a leftover too, since
    // comments are recognised only at the start of a line.
    auto noMore = [&](std::string_view after) -> std::string {
        return after.empty() ? ""
                             : "'" + std::string(verb) + "' takes no more than that, found '" +
                                   std::string(after) + "'";
    };
    // Stores the action in the command as a side effect; the returned string is only the error.
    auto action = [&](std::string_view name) -> std::string {
        if (name.empty())
            return "'" + std::string(verb) +
                   "' needs an action (up, down, left, right, back, item1 ... item7)";
        if (!ParseAction(name, c.action))
            return "'" + std::string(name) +
                   "' is not an action (up, down, left, right, back, item1 ... item7)";
        return "";
    };
    if (verb == "wait") {
        c.kind = K::Wait;
        if (arg1.empty()) return "'wait' needs a number of seconds";
        if (!Seconds(arg1, c.seconds))
            return "'" + std::string(arg1) + "' is not a number of seconds";
        return noMore(arg2);
    }
    if (verb == "press" || verb == "release") {
        c.kind = verb == "press" ? K::Press : K::Release;
        if (auto e = action(arg1); !e.empty()) return e;
        return noMore(arg2);
    }
    if (verb == "tap") {
        c.kind = K::Tap;
        if (auto e = action(arg1); !e.empty()) return e;
        std::string_view after;
        // arg2 still holds everything after the action, so the seconds have to be split off it
        // here.
        const std::string_view secs = Word(arg2, after);
        if (secs.empty()) return "'tap' needs a number of seconds after the action";
        if (!Seconds(secs, c.seconds))
            return "'" + std::string(secs) + "' is not a number of seconds";
        return noMore(after);
    }
    if (verb == "click") {
        c.kind = K::Click;
        if (arg1.empty()) return "'click' needs the name of a handler";
        c.target = arg1;
        return noMore(arg2);
    }
    if (verb == "type") {
        c.kind = K::Type;
        if (arg1.empty() || arg2.empty()) return "'type' needs a field and a text";
        c.target = arg1;
        // The rest of the line is taken whole, so there is no leftover to check for.
        c.text = arg2;
        return "";
    }
    if (verb == "screenshot" || verb == "dump") {
        const bool shot = verb == "screenshot";
        c.kind = shot ? K::Screenshot : K::Dump;
        const std::string_view ext = shot ? ".png" : ".json";
        if (arg1.empty()) return "'" + std::string(verb) + "' needs a file name";
        // File names cannot contain spaces: "my shot.png" is split, and "my" fails here.
        if (!EndsWith(arg1, ext))
            return "'" + std::string(verb) + "' writes a " + std::string(ext) + " file, not '" +
                   std::string(arg1) + "'";
        c.target = arg1;
        return noMore(arg2);
    }
    if (verb == "quit") {
        c.kind = K::Quit;
        // `rest` instead of arg2, because even the first word after this verb is too much.
        return noMore(rest);
    }
    return "unknown command '" + std::string(verb) + "'";
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript out;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Removed before the first line is cut, or the mark would stick to its first word.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    int number = 0;
    while (!text.empty() || number == 0) {
        const auto nl = text.find('\n');
        const std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank lines and comments are skipped, so numbers match what an editor
        // shows.
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        ScriptCommand c;
        c.line = number;
        // On an error the half-filled command is dropped, but the commands before it stay in the
        // result; callers have to look at ok().
        if (std::string error = ParseLine(line, c); !error.empty()) {
            out.errorLine = number;
            out.error = "line " + std::to_string(number) + ": " + error;
            return out;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace engine

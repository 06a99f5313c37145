/*
 * Sends log lines to stderr, or to the innermost live Capture instead, and also to the log file
 * when one is open. The level, the file, the capture pointer and the keys already warned about sit
 * in one State, made on first use. The per-level helpers go through Write, and WarningOnce joins
 * them after checking its key.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>

namespace engine::log {
namespace {

struct State {
    Level level = Level::Warning;
    std::ofstream file;
    std::set<std::string, std::less<>> onceKeys;
    Capture* capture = nullptr;
    std::mutex mutex;  // the main thread is the only writer, but benchmarks may log from theirs
};

State& state() {
    static State s;
    return s;
}

const char* Name(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
        case Level::Off:
            return "off";
    }
    return "?";
}

}  // namespace

bool ParseLevel(std::string_view text, Level& out) {
    for (Level l : {Level::Debug, Level::Info, Level::Warning, Level::Error, Level::Off}) {
        if (text == Name(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void SetLevel(Level level) { state().level = level; }
Level GetLevel() { return state().level; }

void SetFile(const std::filesystem::path& file) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Closing first lets open succeed, since an ofstream that already has a file refuses a second
    // one.
    s.file.close();
    if (!file.empty()) s.file.open(file, std::ios::app);
}

void Write(Level level, std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Comes before the level check, so a Capture also holds lines the level would drop.
    if (s.capture) {
        s.capture->text_.append(Name(level)).append(": ").append(message).push_back('\n');
    }
    if (level < s.level || level == Level::Off) return;
    // A captured line is expected by its test: it goes to the file, not to stderr.
    if (!s.capture) {
        std::fprintf(stderr, "moltrax %s: %.*s\n", Name(level), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.file.is_open()) {
        s.file << Name(level) << ": " << message << '\n';
        s.file.flush();
    }
}

void WarningOnce(std::string_view key, std::string_view message) {
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        // The key counts as seen even if the level then drops the warning. The lock must end with
        // this block, because Write locks the same non-recursive mutex.
        if (!s.onceKeys.emplace(key).second) return;
    }
    Warning(message);
}

// Captures nest like a stack, so they must be destroyed in reverse order for previous_ to restore
// a live one.
Capture::Capture() : previous_(state().capture) { state().capture = this; }
Capture::~Capture() { state().capture = previous_; }

}  // namespace engine::log

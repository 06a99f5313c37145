/*
 * Turns the argument list into an Options value or a single error message, and finds the program's
 * folder and its assets on disk. ParseCommandLine walks the arguments once from left to right, so
 * a repeated option overwrites its earlier value and the first bad argument ends the parse.
 * Numbers go through ParseNumber, which accepts a text only as a whole. ProgramDirectory and
 * FindAssets signal failure with an empty path, which the caller has to test for.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace app {
namespace {

// A false result can still leave `out` changed: "12x" stores 12, stops at the x and fails on ptr
// != end. Callers must therefore drop the value on failure. Leading spaces and a plus sign are
// refused, a minus sign is refused for unsigned types, and a number too large for T fails through
// `ec`.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// The text ends with its own newline, because main prints it with fputs or a bare %s and neither
// adds one.
std::string Usage() {
    return "Usage: moltrax [options]\n"
           "\n"
           "Drill down the mine, fill the hold, sell at the surface.\n"
           "\n"
           "Options:\n"
           "  --help               show this text and exit\n"
           "  --version            show the version and exit\n"
           "  --headless           run without a window or sound device\n"
           "  --frames N           with --headless: stop after N frames\n"
           "  --seed S             seed of the random generator (a number)\n"
           "  --data-dir DIR       keep settings and saved games in DIR\n"
           "  --lang LANGUAGE      this run in English, Italian or Spanish (the menu's\n"
           "                       choice is kept for later runs)\n"
           "  --mute               start with music and sound effects off\n"
           "  --reset-settings     forget every stored setting before starting\n"
           "  --log-level LEVEL    debug, info, warning (default), error or off\n"
           "  --script FILE        play the commands of FILE (wait, press, release, tap,\n"
           "                       click, type, screenshot, dump, quit), with or without a window\n"
           "  --fullscreen         start in fullscreen (F11 switches)\n"
           "  --windowed           start in a window (the default)\n"
           "  --gallery            show every picture of the game with its name\n"
           "  --assets DIR         read the game's configuration and texts from DIR\n"
           "                       (default: found beside the program)\n"
           "  --list-handlers      print the names a script's click accepts and exit\n"
           "  --server URL         the account service to use (https, or http on this machine)\n"
           "  --screenshot-size WxH  size of the headless picture and of the window (1280x720)\n"
           "  --safe-area L,T,R,B  keep L, T, R and B pixels clear at the left, top, right\n"
           "                       and bottom edges, as a phone's notch does (default none)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // A failed parse carries no options at all, so values already written into `o` never reach the
    // caller half filled.
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps the loop's own index forward, so the value is not read again as an option. The
        // next argument is taken whatever it looks like: in "--frames -5" the -5 arrives at the
        // range check below. `a` refers to the element, not to the index, and still names the
        // option afterwards.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--reset-settings") {
            o.resetSettings = true;
        } else if (a == "--frames") {
            if (!value(v)) return fail("--frames needs a number of frames");
            // Negative counts must be refused here, since -1 in Options means that no limit was
            // given.
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames: '" + v + "' is not a number of frames");
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            // The seed is unsigned, so "-1" is an error and does not wrap round to a huge number.
            if (!ParseNumber(v, o.seed)) return fail("--seed: '" + v + "' is not a whole number");
            // Tells "--seed 0" apart from no seed, as both leave `seed` at 0.
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            // An empty value is refused because an empty field in Options already means "use the
            // default". The same holds for the language, script, server and assets options.
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            o.dataDir = v;
        } else if (a == "--lang") {
            if (!value(v) || v.empty()) return fail("--lang needs a language");
            o.language = v;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.script = v;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--windowed") {
            o.fullscreen = false;
        } else if (a == "--server") {
            if (!value(v) || v.empty()) return fail("--server needs an address");
            o.server = v;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a directory");
            o.assets = v;
        } else if (a == "--list-handlers") {
            o.listHandlers = true;
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--screenshot-size") {
            if (!value(v)) return fail("--screenshot-size needs a size like 1280x720");
            // Splits at the first x, so "1280x720" gives "1280" and "720", while "1280x720x2"
            // leaves "720x2", which ParseNumber refuses. The size limits are tested only once both
            // halves have parsed.
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.screenWidth) ||
                !ParseNumber(v.substr(x + 1), o.screenHeight) || o.screenWidth < 16 ||
                o.screenHeight < 16 || o.screenWidth > 8192 || o.screenHeight > 8192)
                return fail("--screenshot-size: '" + v +
                            "' is not a size like 1280x720 (16 to 8192)");
        } else if (a == "--safe-area") {
            if (!value(v)) return fail("--safe-area needs four pixel counts like 60,0,60,20");
            // The order of these pointers is the order of the numbers in the argument: left, top,
            // right, bottom.
            int* edges[] = {&o.safeArea.left, &o.safeArea.top, &o.safeArea.right,
                            &o.safeArea.bottom};
            // For "60,0,60,20", ten characters long, `from` moves through 0, 3, 5, 8 and ends at
            // 11, one past the length. That end value proves the whole text was used: a fifth
            // number or a trailing comma leaves `from` smaller, and a missing number stops the
            // loop with `parsed` below 4.
            std::size_t from = 0, parsed = 0;
            for (int* edge : edges) {
                if (from > v.size()) break;
                // The last number has no comma after it; the minimum turns npos into the end of
                // the text.
                const std::size_t comma = std::min(v.find(',', from), v.size());
                if (!ParseNumber(v.substr(from, comma - from), *edge) || *edge < 0 || *edge > 4096)
                    break;
                ++parsed;
                from = comma + 1;
            }
            if (parsed != 4 || from != v.size() + 1)
                return fail("--safe-area: '" + v + "' is not four pixel counts like 60,0,60,20");
        } else if (a == "--log-level") {
            if (!value(v)) return fail("--log-level needs a level");
            if (!engine::log::ParseLevel(v, o.logLevel))
                return fail("--log-level: '" + v +
                            "' is not one of debug, info, warning, error, off");
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Checked after the loop so that --frames may come before or after --headless.
    if (o.frames >= 0 && !o.headless) return fail("--frames works only with --headless");
    return {o, {}};
}

// On Linux /proc/self/exe links to the running executable, so the result depends neither on the
// working directory nor on argv[0]. If the link cannot be read, the path is empty.
std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
}

// The place beside the program wins when both exist. Each must hold both `config` and `i18n`, so
// an unrelated folder called assets is passed over. `why` is written only on failure.
std::filesystem::path FindAssets(const std::filesystem::path& programDir, std::string& why) {
    const std::filesystem::path inBuildTree = programDir / "assets";
    const std::filesystem::path installed =
        (programDir / MOLTRAX_INSTALLED_ASSETS).lexically_normal();
    for (const std::filesystem::path& place : {inBuildTree, installed}) {
        // With an error code, a place that is missing or cannot be examined counts as not found
        // and the search goes on, where the other overload would throw.
        std::error_code ec;
        if (std::filesystem::is_directory(place / "config", ec) &&
            std::filesystem::is_directory(place / "i18n", ec))
            return place;
    }
    why = "the game's assets are neither in " + inBuildTree.string() + " nor in " +
          installed.string() + " (give --assets DIR)";
    return {};
}

}  // namespace app

/*
 * Argument lists go through ParseCommandLine, which gives back either the options or an error
 * text, and the tests check both outcomes along with the defaults. Successful parses of longer
 * lists are asserted before the options are read, so a failure prints the parser's own message.
 * The last test turns to app::FindAssets, which returns the folder it found, or an empty path and
 * the reason, and it builds small directory trees to search.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "support/TempDataDir.h"

using app::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    // --frames is accepted only together with --headless, so the list needs both.
    const auto r = ParseCommandLine({"--headless", "--frames", "100", "--seed", "42", "--data-dir",
                                     "/tmp/d", "--lang", "Italian", "--mute", "--reset-settings",
                                     "--log-level", "debug"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 100);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->language, "Italian");
    EXPECT_TRUE(r.options->mute);
    EXPECT_TRUE(r.options->resetSettings);
    EXPECT_EQ(r.options->logLevel, engine::log::Level::Debug);
}

TEST(CommandLine, BadInputIsAClearError) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // A value is judged whole: 4x is refused, not read as 4, and -3 is taken as the value of
    // --frames, not as another option. The --frames cases carry --headless so that the number
    // itself is what fails; the last case leaves it out on purpose.
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--headless", "--frames"}, "--frames needs a number"},
        {{"--headless", "--frames", "ten"}, "'ten' is not a number"},
        {{"--headless", "--frames", "-3"}, "'-3' is not a number"},
        {{"--seed", "4x"}, "'4x' is not a whole number"},
        {{"--log-level", "loud"}, "'loud' is not one of"},
        {{"--data-dir"}, "--data-dir needs a directory"},
        {{"--frames", "5"}, "only with --headless"},
    };
    for (const Case& c : cases) {
        const auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        // Only a fragment has to match, so the wording around it may change.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

TEST(CommandLine, ReadsTheWindowAndScriptOptions) {
    const auto r = ParseCommandLine(
        {"--script", "trip.txt", "--fullscreen", "--gallery", "--screenshot-size", "640x360"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->script, "trip.txt");
    EXPECT_TRUE(r.options->fullscreen);
    EXPECT_TRUE(r.options->gallery);
    EXPECT_EQ(r.options->screenWidth, 640);
    EXPECT_EQ(r.options->screenHeight, 360);
    // The later switch wins: --windowed takes back the --fullscreen before it.
    EXPECT_FALSE(ParseCommandLine({"--fullscreen", "--windowed"}).options->fullscreen);

    const auto defaults = ParseCommandLine({});
    EXPECT_EQ(defaults.options->screenWidth, 1280);
    EXPECT_EQ(defaults.options->screenHeight, 720);
    EXPECT_TRUE(defaults.options->script.empty());

    // 8x8 has the right form and is still refused, so the numbers are checked as well as the
    // pattern.
    for (const char* bad : {"640", "640x", "x360", "8x8", "640x360x2", "wide"}) {
        const auto b = ParseCommandLine({"--screenshot-size", bad});
        EXPECT_FALSE(b.options) << bad;
        EXPECT_NE(b.error.find("is not a size like 1280x720"), std::string::npos) << b.error;
    }
    EXPECT_NE(ParseCommandLine({"--script"}).error.find("--script needs a file"),
              std::string::npos);
}

TEST(CommandLine, ReadsTheSafeAreaInsets) {
    const auto r = ParseCommandLine({"--safe-area", "60,0,48,20"});
    ASSERT_TRUE(r.options) << r.error;
    // Four different values show up any swap in their order. The extra parentheses keep the macro
    // from splitting the braces at their commas.
    EXPECT_EQ(r.options->safeArea, (engine::ScreenInsets{60, 0, 48, 20}));
    EXPECT_EQ(ParseCommandLine({}).options->safeArea, engine::ScreenInsets{});
    // Too few, too many, an empty field, a negative count, letters and a trailing comma are all
    // refused; none is filled in with zero.
    for (const char* bad :
         {"60,0,48", "60,0,48,20,1", "60,,48,20", "60,0,48,-1", "a,b,c,d", "60,0,48,20,"}) {
        const auto b = ParseCommandLine({"--safe-area", bad});
        EXPECT_FALSE(b.options) << bad;
        EXPECT_NE(b.error.find("is not four pixel counts"), std::string::npos) << b.error;
    }
}

TEST(CommandLine, ReadsTheAssetsAndTheHandlerListOptions) {
    const auto r = ParseCommandLine({"--assets", "/opt/moltrax/assets", "--list-handlers"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->assets, "/opt/moltrax/assets");
    EXPECT_TRUE(r.options->listHandlers);
    EXPECT_TRUE(ParseCommandLine({}).options->assets.empty());
    EXPECT_EQ(ParseCommandLine({"--assets"}).error, "--assets needs a directory");
}

// The assets are found beside the program in a build tree, and at
// PREFIX/share/moltrax/assets for a program installed in PREFIX/bin; a folder
// without the game's configuration and texts does not count.
TEST(CommandLine, FindsTheAssetsFromWhereTheProgramIs) {
    namespace fs = std::filesystem;
    testsupport::TempDataDir root{"assets"};
    // Empty config and i18n folders are enough for a directory to count as assets.
    const auto makeAssets = [](const fs::path& dir) {
        fs::create_directories(dir / "config");
        fs::create_directories(dir / "i18n");
    };
    std::string why;
    makeAssets(root / "build/assets");
    EXPECT_EQ(app::FindAssets(root / "build", why), root / "build/assets");

    makeAssets(root / "usr/share/moltrax/assets");
    fs::create_directories(root / "usr/bin");
    // The search from usr/bin goes up one level to usr and then down into share/moltrax/assets.
    EXPECT_EQ(app::FindAssets(root / "usr/bin", why), root / "usr/share/moltrax/assets");

    fs::create_directories(root / "elsewhere/assets/config");  // no texts
    EXPECT_TRUE(app::FindAssets(root / "elsewhere", why).empty());
    // The parent of elsewhere is the root itself, so the second place named is
    // share/moltrax/assets directly under it, which this test never creates.
    EXPECT_EQ(why, "the game's assets are neither in " + (root / "elsewhere/assets").string() +
                       " nor in " + (root / "share/moltrax/assets").string() +
                       " (give --assets DIR)");
}

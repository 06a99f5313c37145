/*
 * Feeds script texts to the parser and checks what comes back: a full script as a list of commands
 * with their values and line numbers, broken ones as an error that names its line, and texts with
 * nothing to do as an empty result. Nothing is executed here; only the parsed result is looked at.
 */
#include <gtest/gtest.h>

#include "engine/script/Script.h"

namespace engine {
namespace {

using K = ScriptCommand::Kind;

TEST(Script, ReadsEveryCommand) {
    const ParsedScript s = ParseScript(
        "# the first trip down\n"
        "\n"
        "wait 1.5\r\n"
        "  press down  \n"
        "release down\n"
        "tap left 0.25\n"
        "click MenuPlayClick\n"
        "type userNameField Señor  Niño #1\n"
        "screenshot out/first.png\n"
        "dump state.json\n"
        "quit\n");
    ASSERT_TRUE(s.ok()) << s.error;
    // Eleven lines give nine commands, as the comment and the blank line yield none. ASSERT ends
    // the test on a wrong count, since the indexing below could run past the end.
    ASSERT_EQ(s.commands.size(), 9u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, K::Press);
    EXPECT_EQ(c[1].action, Action::Down);
    EXPECT_EQ(c[2].kind, K::Release);
    EXPECT_EQ(c[3].kind, K::Tap);
    EXPECT_EQ(c[3].action, Action::Left);
    EXPECT_DOUBLE_EQ(c[3].seconds, 0.25);
    EXPECT_EQ(c[4].kind, K::Click);
    EXPECT_EQ(c[4].target, "MenuPlayClick");
    EXPECT_EQ(c[5].kind, K::Type);
    EXPECT_EQ(c[5].target, "userNameField");
    EXPECT_EQ(c[5].text, "Señor  Niño #1");  // the rest of the line, as written
    EXPECT_EQ(c[6].kind, K::Screenshot);
    EXPECT_EQ(c[6].target, "out/first.png");
    EXPECT_EQ(c[7].kind, K::Dump);
    EXPECT_EQ(c[8].kind, K::Quit);
    EXPECT_EQ(c[8].line, 11);
}

TEST(Script, AMalformedLineStopsTheReadingWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    // Each message is a fragment of the error text, not the whole. Action names are case-sensitive
    // ('Up' is refused), and a negative wait is refused as well as a word that is no number.
    const Case cases[] = {
        {"wait 1\nfly up\n", 2, "unknown command 'fly'"},
        {"wait\n", 1, "'wait' needs a number of seconds"},
        {"wait soon\n", 1, "'soon' is not a number of seconds"},
        {"wait -1\n", 1, "'-1' is not a number"},
        {"wait 1 2\n", 1, "takes no more than that, found '2'"},
        {"# ok\npress\n", 2, "'press' needs an action"},
        {"press jump\n", 1, "'jump' is not an action"},
        {"release Up\n", 1, "'Up' is not an action"},
        {"tap right\n", 1, "'tap' needs a number of seconds"},
        {"tap right 1 more\n", 1, "found 'more'"},
        {"click\n", 1, "'click' needs the name of a handler"},
        {"click A B\n", 1, "found 'B'"},
        {"type field\n", 1, "'type' needs a field and a text"},
        {"screenshot\n", 1, "needs a file name"},
        {"screenshot shot.jpg\n", 1, "writes a .png file"},
        {"dump state.txt\n", 1, "writes a .json file"},
        {"\n\n\nquit now\n", 4, "found 'now'"},
    };
    for (const Case& c : cases) {
        const ParsedScript s = ParseScript(c.text);
        EXPECT_FALSE(s.ok()) << c.text;
        EXPECT_EQ(s.errorLine, c.line) << c.text;
        EXPECT_NE(s.error.find("line " + std::to_string(c.line) + ": "), std::string::npos)
            << s.error;
        EXPECT_NE(s.error.find(c.message), std::string::npos) << s.error;
    }
}

TEST(Script, AnEmptyScriptHasNoCommands) {
    // A script without commands is valid, not an error.
    EXPECT_TRUE(ParseScript("").ok());
    EXPECT_TRUE(ParseScript("# nothing\n\n").commands.empty());
}

}  // namespace
}  // namespace engine

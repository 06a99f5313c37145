/*
 * Checks how configuration files are read and how their faults are worded. Parse turns text into a
 * ConfigFile, whose root leads through Object and Array to typed reads with limits. A read that
 * fails still returns a value and leaves its message on the file, so callers may read everything
 * first and ask ok() or error() once at the end. Text that is not a JSON object fails earlier, in
 * Parse itself, and yields no file.
 */
#include <gtest/gtest.h>

#include "engine/ConfigFile.h"

namespace {

// The path is only a name for the messages; no file is opened. EXPECT is used because the ASSERT
// macros cannot be used in a function that returns a value.
engine::ConfigFile Parse(const char* text) {
    std::string error;
    auto file = engine::ConfigFile::Parse(text, "assets/config/test.json", &error);
    EXPECT_TRUE(file) << error;
    return std::move(*file);
}

}  // namespace

TEST(ConfigFileTest, ReadsNestedFieldsAndArrays) {
    const auto file = Parse(R"({"grid": {"rows": 500, "spacing": 1.28, "name": "mine"},
                                "bands": [{"minRow": 1}, {"minRow": 301}], "ids": [4, 5]})");
    const auto grid = file.root().Object("grid");
    EXPECT_EQ(grid.Int("rows", 10, 1000), 500);
    EXPECT_FLOAT_EQ(grid.Float("spacing", 0.5f, 4), 1.28f);
    EXPECT_EQ(grid.String("name"), "mine");
    const auto bands = file.root().Array("bands");
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].Int("minRow", 1, 500), 301);
    EXPECT_EQ(file.root().IntArray("ids"), (std::vector<int>{4, 5}));
    // Asked last, as each read above could have left a problem on the file.
    EXPECT_TRUE(file.ok());
}

TEST(ConfigFileTest, NamesTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        const char* text;
        // A plain function pointer is enough, since the lambdas capture nothing and get the file
        // as an argument.
        void (*read)(const engine::ConfigFile&);
        const char* error;
    };
    // The path in a message grows with each step: Array("bands")[3] and Int("minRow") give
    // bands[3].minRow. 5000000000 does not fit a 32-bit int, yet it must be reported in full, so
    // the limits have to be checked before the number is narrowed.
    const Case cases[] = {
        {R"({"bands": [{}, {}, {}, {"minRow": "1"}]})",
         [](const engine::ConfigFile& f) { f.root().Array("bands")[3].Int("minRow", 1, 500); },
         "assets/config/test.json: bands[3].minRow: expected an integer from 1 to 500, found a "
         "text"},
        {R"({"bands": [{"minRow": 1.5}]})",
         [](const engine::ConfigFile& f) { f.root().Array("bands")[0].Int("minRow", 1, 500); },
         "assets/config/test.json: bands[0].minRow: expected an integer from 1 to 500, found 1.5"},
        {R"({"grid": {}})",
         [](const engine::ConfigFile& f) { f.root().Object("grid").Int("rows", 10, 99); },
         "assets/config/test.json: grid.rows: missing (expected an integer from 10 to 99)"},
        {R"({"grid": {"rows": 5000000000}})",
         [](const engine::ConfigFile& f) { f.root().Object("grid").Int("rows", 10, 99); },
         "assets/config/test.json: grid.rows: expected an integer from 10 to 99, found "
         "5000000000"},
        {R"({"grid": {"spacing": 100}})",
         [](const engine::ConfigFile& f) { f.root().Object("grid").Float("spacing", 0.5f, 4); },
         "assets/config/test.json: grid.spacing: expected a number from 0.5 to 4.0, found 100"},
        {R"({"grid": {"spacing": "wide"}})",
         [](const engine::ConfigFile& f) { f.root().Object("grid").Float("spacing", 0.5f, 4); },
         "assets/config/test.json: grid.spacing: expected a number from 0.5 to 4.0, found a "
         "text"},
        {R"({"grid": []})", [](const engine::ConfigFile& f) { f.root().Object("grid"); },
         "assets/config/test.json: grid: expected an object, found an array"},
        {R"({"bands": [7]})",
         [](const engine::ConfigFile& f) { f.root().Array("bands")[0].Int("minRow", 1, 500); },
         "assets/config/test.json: bands[0]: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Parsing succeeds for each of these texts; the fault shows only when the field is read.
        const auto file = Parse(c.text);
        c.read(file);
        EXPECT_FALSE(file.ok());
        EXPECT_EQ(file.error(), c.error);
    }
}

TEST(ConfigFileTest, TheFirstProblemIsKeptAndLaterReadsGiveDefaults) {
    const auto file = Parse(R"({"grid": 3, "rows": 12})");
    const auto grid = file.root().Object("grid");
    // The 12 at the top level is not picked up: grid failed, so its fields give defaults.
    EXPECT_EQ(grid.Int("rows", 0, 9), 0);  // from a field that failed: a default, no new message
    EXPECT_EQ(grid.Array("bands").size(), 0u);
    // This read fails too, but the message about grid came first and stays.
    file.root().Int("missing", 0, 9);
    EXPECT_EQ(file.error(), "assets/config/test.json: grid: expected an object, found a number");
}

TEST(ConfigFileTest, RefusesWhatIsNotAJsonObject) {
    std::string error;
    // Valid JSON, but an array, so the message differs from the one for the broken text below.
    EXPECT_FALSE(engine::ConfigFile::Parse("[1, 2]", "a.json", &error));
    EXPECT_EQ(error, "a.json: expected a JSON object at the top");
    EXPECT_FALSE(engine::ConfigFile::Parse("{", "a.json", &error));
    EXPECT_EQ(error, "a.json: not valid JSON");
}

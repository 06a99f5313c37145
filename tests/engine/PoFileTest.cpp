/*
 * Checks that PoFile turns .po text into entries and rejects malformed text with an error that
 * starts with the file name and line. Parse takes the text and a name used just for messages; Load
 * takes a path and reports through the same error string. One long text covers what is accepted,
 * and a table of short ones covers what is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PoFile.h"

namespace engine {
namespace {

TEST(PoFileTest, ReadsEntriesWithCommentsContinuationsAndEscapes) {
    // Starts with a byte order mark and CRLF line ends, then goes on with plain LF, so both must
    // be accepted in one file.
    const std::string text =
        "\xEF\xBB\xBF# translator comment\r\n"
        "msgid \"\"\r\n"
        "msgstr \"\"\r\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\r\n"
        "\n"
        "#. extracted comment\n"
        "#: src/hud/GuiManage.cpp:10\n"
        "msgctxt \"cargo_full\"\n"
        "msgid \"Cargo \"\n"
        "  \"full!\"\n"
        "msgstr \"\"\n"
        "\"Stiva \"\n"
        "\"piena!\"\n"
        "msgctxt \"escapes\"\n"  // no blank line between entries
        "msgid \"a\\tb\\nc \\\"quoted\\\" back\\\\slash\\r\"\n"
        "msgstr \"è già più ñandú\"\n"
        "\n"
        "#, fuzzy, c-format\n"
        "#| msgid \"Old text\"\n"
        "msgctxt \"guess\"\n"
        "msgid \"Guess\"\n"
        "msgstr \"Forse\"\n"
        "#~ msgctxt \"gone\"\n"
        "#~ msgid \"Gone\"\n"
        "#~ msgstr \"Andato\"\n"
        "msgid \"no term\"\n"
        "msgstr \"\"";  // no newline at the end

    std::string error;
    const auto file = PoFile::Parse(text, "it.po", &error);
    ASSERT_TRUE(file) << error;
    const auto& e = file->entries();
    ASSERT_EQ(e.size(), 4u) << "the header and the obsolete entry are left out";

    EXPECT_EQ(e[0].context, "cargo_full");
    EXPECT_EQ(e[0].id, "Cargo full!");
    EXPECT_EQ(e[0].str, "Stiva piena!");
    EXPECT_EQ(e[0].line, 8);
    EXPECT_FALSE(e[0].fuzzy);

    EXPECT_EQ(e[1].id, "a\tb\nc \"quoted\" back\\slash\r");
    // Spelled in bytes so that the check does not depend on how the source is encoded. The literal
    // is split before "and" because a hex escape takes in as many hex digits as follow, and "a" is
    // one.
    EXPECT_EQ(e[1].str,
              "\xC3\xA8 gi\xC3\xA0 pi\xC3\xB9 \xC3\xB1"
              "and\xC3\xBA");

    EXPECT_EQ(e[2].context, "guess");
    EXPECT_TRUE(e[2].fuzzy);

    // An entry without a msgctxt is valid here; it is Localization::AddLanguage that refuses it.
    EXPECT_FALSE(e[3].hasContext);
    EXPECT_EQ(e[3].id, "no term");
    EXPECT_FALSE(e[3].fuzzy) << "a flag belongs to one entry only";
}

TEST(PoFileTest, MalformedFilesNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"msgctxt \"a\"\nmsgid \"A\"\nmsgstr \"x\n", "es.po:3: the string has no closing quote"},
        {"msgid \"A\\\"\n", "es.po:1: the string has no closing quote"},
        {"msgid \"A\" \"B\"\nmsgstr \"\"\n", "es.po:1: text after the closing quote"},
        {"msgid \"A\\q\"\n", "es.po:1: unknown escape \\q"},
        {"\n\nmsgstr \"x\"\n", "es.po:3: msgstr without a msgid before it"},
        {"msgid \"A\"\nmsgstr \"a\"\nmsgstr \"b\"\n", "es.po:3: a second msgstr in one entry"},
        {"msgctxt \"a\"\nmsgid \"A\"\nmsgid \"B\"\n",
         "es.po:3: a msgid while the entry of line 1 has no msgstr"},
        {"msgid \"A\"\nmsgctxt \"a\"\n", "es.po:2: msgctxt must come first"},
        {"# ok\nmsgctxt \"a\"\nmsgid \"A\"\n\n", "es.po:2: the entry ends without a msgstr"},
        {"msgid \"A\"\nmsgstr \"a\"\n\n\"stray\"\n", "es.po:4: a string with no keyword before it"},
        {"msgid A\n", "es.po:1: expected a quoted string after msgid"},
        {"msgid \"A\"\nmsgid_plural \"As\"\n", "es.po:2: plural forms (msgid_plural)"},
        {"msgid \"A\"\nmsgstr[0] \"a\"\n", "es.po:2: plural forms (msgstr[0])"},
        {"msgid \"A\"\nmsgtxt \"a\"\n", "es.po:2: unknown keyword \"msgtxt\""},
        {"msgid \"A\"\nmsgstr \"espa\xF1ol\"\n", "es.po:2: the text is not valid UTF-8"},
        {"msgid \"A\"\nmsgstr \"\xC3\"\n", "es.po:2: the text is not valid UTF-8"},
        {"msgid \"\xC0\xAF\"\n", "es.po:1: the text is not valid UTF-8"},  // overlong "/"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(PoFile::Parse(c.text, "es.po", &error));
        // Searching backwards from position 0 can match just at the start, so this checks a
        // prefix; the plural messages may go on after the part given in the table.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(PoFileTest, LoadNamesAMissingFile) {
    std::string error;
    EXPECT_FALSE(PoFile::Load("/nonexistent/it.po", &error));
    EXPECT_NE(error.find("/nonexistent/it.po"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine

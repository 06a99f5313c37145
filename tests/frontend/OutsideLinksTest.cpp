// The outside addresses of the menu come from configuration and are refused
// with the field's name when one is missing or is not a web address.

#include <gtest/gtest.h>

#include "frontend/OutsideLinks.h"

namespace {

TEST(OutsideLinks, TheShippedFileHasThreeWebAddresses) {
    std::string error;
    const auto links = OutsideLinks::Load(MOLTRAX_ASSET_DIR "/config/links.json", &error);
    // Stops the test here on a failed load, since the loop below dereferences links.
    ASSERT_TRUE(links) << error;
    for (const std::string& a : {links->studio, links->designer, links->promotion})
        EXPECT_TRUE(a.starts_with("https://")) << a;
}

// Each text has exactly one bad field, so the message can name only that one. The cases are a
// field left out, a number for a text, a scheme other than http or https, a space in the address,
// and a scheme with nothing after it.
TEST(OutsideLinks, BadFieldsAreNamed) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (
        const Case& c : {
            Case{R"({"studio": "https://a.example", "designer": "https://b.example"})",
                 "links.json: promotion: missing (expected a text)"},
            Case{
                R"({"studio": 7, "designer": "https://b.example", "promotion": "https://c.example"})",
                "links.json: studio: expected a text, found a number"},
            Case{
                R"({"studio": "https://a.example", "designer": "file:///etc/passwd", "promotion": "https://c.example"})",
                "links.json: designer: expected an http or https address without spaces, found "
                "\"file:///etc/passwd\""},
            Case{
                R"({"studio": "https://a.example", "designer": "https://b.example", "promotion": "https://c.example/x y"})",
                "links.json: promotion: expected an http or https address without spaces, found "
                "\"https://c.example/x y\""},
            Case{
                R"({"studio": "https://", "designer": "https://b.example", "promotion": "https://c.example"})",
                "links.json: studio: expected an http or https address without spaces, found "
                "\"https://\""},
        }) {
        // A new string for every case, so a message left by the case before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(OutsideLinks::Parse(c.json, "links.json", &error)) << c.json;
        // The whole message is compared: the name given to Parse, the field, then the reason with
        // the value found. Rewording an error means changing these texts too.
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(OutsideLinks::Load("/no/such/links.json", &error));
    // For a file that cannot be loaded only the path must appear; the rest of the wording is free.
    EXPECT_NE(error.find("/no/such/links.json"), std::string::npos) << error;
}

}  // namespace

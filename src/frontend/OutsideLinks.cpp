/*
 * Loads the menu's web addresses and checks them before anything can open them. Load and Parse
 * differ only in where the text comes from; both hand the parsed config to Read, which returns
 * either all the links or none.
 */
#include "frontend/OutsideLinks.h"

#include "engine/ConfigFile.h"

namespace {

bool IsWebAddress(std::string_view a) {
    const bool scheme = a.starts_with("https://") || a.starts_with("http://");
    // Without "://" the sum wraps round to a small number, which does no harm because the scheme
    // test below rejects such text first.
    const std::size_t rest = a.find("://") + 3;
    if (!scheme || a.size() <= rest) return false;
    // Unsigned, so that bytes from 0x80 up do not turn negative and count as control characters.
    for (unsigned char c : a) {
        if (c <= ' ' || c == 0x7F) return false;
    }
    return true;
}

// A missing or non-text field is already recorded by String; the first
// problem is the one reported, so the check below adds nothing then.
std::string Address(const engine::ConfigFile::Node& root, std::string_view field) {
    std::string a = root.String(field);
    if (!IsWebAddress(a)) {
        root.Fail(field, "expected an http or https address without spaces, found \"" + a + "\"");
    }
    return a;
}

std::optional<OutsideLinks> Read(const engine::ConfigFile& file, std::string* error) {
    const engine::ConfigFile::Node root = file.root();
    OutsideLinks links;
    links.studio = Address(root, "studio");
    links.designer = Address(root, "designer");
    links.promotion = Address(root, "promotion");
    // Checked once after all the fields, since Address returns even a bad value and leaves the
    // failure recorded in the file.
    if (!file.ok()) {
        if (error) *error = file.error();
        return std::nullopt;
    }
    return links;
}

}  // namespace

std::optional<OutsideLinks> OutsideLinks::Load(const std::filesystem::path& file,
                                               std::string* error) {
    const auto config = engine::ConfigFile::Load(file, error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

std::optional<OutsideLinks> OutsideLinks::Parse(std::string_view text, std::string fileName,
                                                std::string* error) {
    const auto config = engine::ConfigFile::Parse(text, std::move(fileName), error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

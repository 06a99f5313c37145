#pragma once
// The three outside web pages of the main menu, from assets/config/links.json:
//   { "studio": "https://...",      the studio's web page
//     "designer": "https://...",    the designer's portfolio
//     "promotion": "https://..." }  the store page of another game
// Each must be an http or https address with no spaces or control
// characters: it goes to the desktop's opener as it stands.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct OutsideLinks {
    static constexpr const char* kFileName = "links.json";

    std::string studio;
    std::string designer;
    std::string promotion;

    /// Reads the file; nullopt with "<file>: <field>: <what was expected>" in
    /// `error` when it cannot be read or a field is missing or malformed.
    static std::optional<OutsideLinks> Load(const std::filesystem::path& file, std::string* error);
    /// The same for text in memory; `fileName` names it in messages.
    static std::optional<OutsideLinks> Parse(std::string_view text, std::string fileName,
                                             std::string* error);
};

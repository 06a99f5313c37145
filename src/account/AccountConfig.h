#pragma once
// Where the game finds its account service, from assets/config/account.json:
//   { "serverAddress": "https://.../",            base of the six form posts
//     "connectivityAddress": "https://.../health", fetched every 2 s
//     "caFile": "" }                               optional: a PEM file of the
//                                                  authorities to trust instead
//                                                  of the system's
// Both addresses are https, or http to this machine (a local server). The
// command line's --server URL replaces both with URL and URL + "health".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct AccountConfig {
    static constexpr const char* kFileName = "account.json";

    std::string serverAddress;  // ends with a slash: request paths follow it directly
    std::string connectivityAddress;
    std::string caFile;

    /// Reads the file; nullopt with "<file>: <field>: <what was expected>" in
    /// `error` when it cannot be read or a field is missing or malformed.
    static std::optional<AccountConfig> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<AccountConfig> Parse(std::string_view text, std::string fileName,
                                              std::string* error);
    /// Points the game at the server at `url` (a slash is added when missing):
    /// false with the reason in `error` for an address the game may not use.
    bool UseServer(std::string url, std::string* error);
};

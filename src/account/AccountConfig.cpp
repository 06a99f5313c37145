/*
 * Builds an AccountConfig from a file, from text or from a single server address. Load and Parse
 * differ only in where the text comes from; both pass the parsed file to Read. Problems with
 * fields are recorded on the file itself, and Read turns them into nullopt at the end. UseServer
 * applies the same address checks to an existing config.
 */
#include "account/AccountConfig.h"

#include "engine/ConfigFile.h"
#include "engine/net/HttpClient.h"

namespace {

constexpr const char* kAllowed =
    "expected an https address, or http to this machine (127.0.0.1, "
    "localhost, [::1]), without spaces";

// The unsigned type matters: bytes from 0x80 up would be negative in a signed char and be refused
// as control characters.
bool Plain(std::string_view a) {
    for (unsigned char c : a) {
        if (c <= ' ' || c == 0x7F) return false;
    }
    return true;
}

// Returns the text even after a failure, so callers must check file.ok() before using it.
std::string Address(const engine::ConfigFile::Node& root, std::string_view field) {
    std::string a = root.String(field);
    if (!Plain(a) || !engine::net::AllowedAddress(a)) {
        root.Fail(field, std::string(kAllowed) + ", found \"" + a + "\"");
    }
    return a;
}

std::optional<AccountConfig> Read(const engine::ConfigFile& file, std::string* error) {
    const engine::ConfigFile::Node root = file.root();
    AccountConfig config;
    config.serverAddress = Address(root, "serverAddress");
    // Tested only while nothing has failed, so a refused address gets no second complaint.
    if (file.ok() && !config.serverAddress.ends_with('/')) {
        root.Fail("serverAddress", "expected an address ending with a slash");
    }
    config.connectivityAddress = Address(root, "connectivityAddress");
    if (root.Has("caFile")) config.caFile = root.String("caFile");
    if (!file.ok()) {
        if (error) *error = file.error();
        return std::nullopt;
    }
    return config;
}

}  // namespace

std::optional<AccountConfig> AccountConfig::Load(const std::filesystem::path& file,
                                                 std::string* error) {
    const auto config = engine::ConfigFile::Load(file, error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

std::optional<AccountConfig> AccountConfig::Parse(std::string_view text, std::string fileName,
                                                  std::string* error) {
    const auto config = engine::ConfigFile::Parse(text, std::move(fileName), error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

// Both fields are assigned after the checks, so a refused address leaves the config as it was.
// caFile is kept either way.
bool AccountConfig::UseServer(std::string url, std::string* error) {
    if (!url.ends_with('/')) url += '/';
    if (!Plain(url) || !engine::net::AllowedAddress(url)) {
        if (error) *error = std::string("--server: ") + kAllowed + ", found \"" + url + "\"";
        return false;
    }
    serverAddress = url;
    connectivityAddress = url + "health";
    return true;
}

/*
 * Turns the text of ads.json into an AdsConfig, or into an error text and no configuration. Load
 * and Parse differ only in where the text comes from; both pass the opened file to Read, which
 * takes the three sections in turn. A bad value is recorded on the file by Fail and reading goes
 * on, so the verdict falls at the end, when Read asks the file once more whether it is still ok.
 */
#include "ads/AdsConfig.h"

#include <cctype>

#include "engine/ConfigFile.h"

namespace {

// The second network's game ids are seven decimal digits.
std::string GameId(const engine::ConfigFile::Node& node, std::string_view field) {
    std::string id = node.String(field);
    // The length is fixed, so "1234567" passes while "123456" and "12345a7" are refused. A refused
    // id is still returned; Read drops it with the rest of the configuration.
    bool digits = id.size() == 7;
    for (unsigned char c : id) digits = digits && std::isdigit(c);
    if (!digits) node.Fail(field, "expected seven decimal digits, found \"" + id + "\"");
    return id;
}

// Letters, digits and ". _ - +" around one "@": it goes into a mail link as it stands.
bool MailAddress(std::string_view a) {
    const std::size_t at = a.find('@');
    // Both sides of the "@" need at least one character: "@b" has it at 0, and in "a@" nothing
    // follows it.
    if (at == 0 || at == std::string_view::npos || at + 1 >= a.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(a[i]);
        // Just the first "@" is exempt, so a second one is refused here, as are "?" and "&", which
        // have a meaning of their own in a mail link.
        if (i != at && !std::isalnum(c) && c != '.' && c != '_' && c != '-' && c != '+')
            return false;
    }
    return true;
}

std::optional<AdsConfig> Read(const engine::ConfigFile& file, std::string* error) {
    const engine::ConfigFile::Node root = file.root();
    AdsConfig config;
    const engine::ConfigFile::Node house = root.Object("house");
    config.fillRate = house.Float("fillRate", 0, 1);
    config.loadFailureRate = house.Float("loadFailureRate", 0, 1);
    config.loadSeconds = house.Float("loadSeconds", 0, 60);
    config.interstitialCloseSeconds = house.Float("interstitialCloseSeconds", 0, 60);
    config.rewardedVideoSeconds = house.Float("rewardedVideoSeconds", 0.1f, 120);
    const engine::ConfigFile::Node ads = house.Array("ads");
    for (std::size_t i = 0; i < ads.size(); ++i) {
        const engine::ConfigFile::Node ad = ads[i];
        config.ads.push_back({ad.String("sprite"), ad.String("title"), ad.String("text")});
    }
    // Asked only while nothing has failed, so that a list that could not be read is not reported
    // as an empty one as well.
    if (file.ok() && config.ads.empty()) house.Fail("ads", "expected at least one advertisement");
    const engine::ConfigFile::Node secondary = root.Object("secondary");
    config.androidGameId = GameId(secondary, "androidGameId");
    config.appleGameId = GameId(secondary, "appleGameId");
    config.enableTestMode = secondary.Int("enableTestMode", 0, 1) == 1;
    const engine::ConfigFile::Node outreach = root.Object("outreach");
    config.storePage = outreach.String("storePage");
    if (file.ok() && (!config.storePage.starts_with("https://") ||
                      config.storePage.find_first_of(" \t\r\n") != std::string::npos))
        outreach.Fail("storePage", "expected an https address");
    config.supportMail = outreach.String("supportMail");
    if (file.ok() && !MailAddress(config.supportMail))
        outreach.Fail("supportMail", "expected a mail address such as help@example.com");
    if (!file.ok()) {
        // The caller may pass null when it does not want the reason.
        if (error) *error = file.error();
        return std::nullopt;
    }
    return config;
}

}  // namespace

std::optional<AdsConfig> AdsConfig::Load(const std::filesystem::path& file, std::string* error) {
    const auto config = engine::ConfigFile::Load(file, error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

std::optional<AdsConfig> AdsConfig::Parse(std::string_view text, std::string fileName,
                                          std::string* error) {
    const auto config = engine::ConfigFile::Parse(text, std::move(fileName), error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

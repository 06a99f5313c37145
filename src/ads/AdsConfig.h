#pragma once
// The advertising of the desktop game, from assets/config/ads.json:
//   { "house": {
//       "fillRate": 1.0,          chance that a request is answered with an advertisement
//       "loadFailureRate": 0.0,   chance that a request fails as if the network were down
//       "loadSeconds": 1.0,       seconds a request takes
//       "interstitialCloseSeconds": 3,  an interstitial can be closed after this
//       "rewardedVideoSeconds": 5,      a rewarded video pays after this
//       "ads": [ { "sprite": "station/upgrade", "title": TERM, "text": TERM }, ... ] },
//     "secondary": { "androidGameId": "1234567", "appleGameId": "1234568",
//                    "enableTestMode": 1 },
//     "outreach": { "storePage": "https://...",       rated and shared
//                   "supportMail": "help@example.com" } }
// A request that draws no fill or a failure reports a failed load, so the
// game's "ads_not_load" message can be seen by setting either.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HouseAd {
    std::string sprite;  // the picture of a station or an item
    std::string title;   // localization terms
    std::string text;
};

struct AdsConfig {
    static constexpr const char* kFileName = "ads.json";

    float fillRate = 1;
    float loadFailureRate = 0;
    float loadSeconds = 1;
    float interstitialCloseSeconds = 3;
    float rewardedVideoSeconds = 5;
    std::vector<HouseAd> ads;
    std::string androidGameId;
    std::string appleGameId;
    bool enableTestMode = true;
    std::string storePage;
    std::string supportMail;

    static std::optional<AdsConfig> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<AdsConfig> Parse(std::string_view text, std::string fileName,
                                          std::string* error);
};

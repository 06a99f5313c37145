#pragma once
// The advertising of the game:
//   - the house advertisement panel (HouseAdvertisement) on a canvas of its
//     own over every other screen, the desktop's only ad network
//   - the first network (PrimaryAdvertise) with its watch-video button for
//     the random reward in the resource shop's panel
//   - the second network (SecondaryAdvertise) with the sale bonus's watch
//     button and countdown at the metallurgy site and the free-fuel offer's
//     watch button
//   - the analytics (AnalyticsHandle), before the game services' sign-in
//   - the rate pop-up (RateManage) shown by the launch counter
// Needs in the scene: the stations, the resource shop and the message
// pop-ups, all built before.

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

struct AdsConfig;
struct MessageScreen;
struct StationsScreen;

void BuildAds(engine::Scene& scene, const AdsConfig& config, const StationsScreen& stations,
              const MessageScreen& messages);

/// The play script's `dump` fields: the advertisement on screen, the sale
/// bonus's countdown and the game's time scale.
void AddAdsDumpFields(engine::ScriptRunner& script);

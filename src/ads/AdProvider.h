#pragma once
// What the game asks of an advertising network: cache an advertisement of a
// kind for a named placement, ask whether one is cached, and show it. A
// network's SDK implements this; the desktop game has the house panel
// (HouseAdvertisement). Every answer comes on the main thread.

#include <functional>
#include <string>

enum class AdKind { Interstitial, RewardedVideo };

/// How a shown advertisement ended: watched to the end (a rewarded video
/// pays), closed before its end (pays nothing), or not shown at all.
enum class AdResult { Finished, Skipped, Failed };

class AdProvider {
  public:
    virtual ~AdProvider() = default;

    /// Starts caching one advertisement; `loaded` hears true when it is
    /// cached, false when the network had none or the request failed.
    virtual void Load(AdKind kind, const std::string& placement,
                      std::function<void(bool loaded)> loaded) = 0;
    virtual bool IsReady(AdKind kind, const std::string& placement) const = 0;
    /// Shows the cached advertisement, which is used up; `result` hears how
    /// it ended (at once Failed when none is cached).
    virtual void Show(AdKind kind, const std::string& placement,
                      std::function<void(AdResult)> result) = 0;
};

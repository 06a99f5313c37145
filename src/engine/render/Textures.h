#pragma once
// Every picture of the game by name, in memory. The art of the game is
// registered here at start-up, most of it still being drawn on the worker
// threads; renderers look pictures up by name without waiting (a picture not
// drawn yet is left out until it arrives) and keep their own uploaded copies.
// Only the main thread uses the registry.

#include <future>
#include <map>
#include <string>
#include <string_view>

#include "engine/Image.h"

namespace engine {

class Textures {
  public:
    void Add(const std::string& name, Image image);
    /// Registers a picture that is still being drawn: the first look-up that
    /// needs its pixels waits for it (pictures drawn by then cost nothing).
    void AddLater(const std::string& name, std::future<Image> image);
    const Image* Find(std::string_view name) const;
    /// The picture if it has been drawn; nullptr while it is still being
    /// drawn, or when there is none. Never waits: the screen draws what has
    /// arrived and the rest as it arrives.
    const Image* FindReady(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// Rises with every Add, so a renderer knows to refresh its copies.
    unsigned version() const { return version_; }
    /// Every picture, the ones still being drawn waited for.
    const std::map<std::string, Image, std::less<>>& all() const;
    /// Forgets every picture, the ones still being drawn too; the version
    /// rises, so renderers drop their copies.
    void Reset();

  private:
    // A picture moves from pending_ to images_ on its first look-up; the
    // pixels are the same either way, so looking up is still a const act.
    mutable std::map<std::string, Image, std::less<>> images_;
    mutable std::map<std::string, std::future<Image>, std::less<>> pending_;
    unsigned version_ = 0;
};

/// The registry of this run (one per process; tests may reset it).
Textures& textures();

}  // namespace engine

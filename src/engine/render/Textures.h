#pragma once
// Every picture of the game by name, in memory. The art of the game is
// registered here at start-up; renderers look pictures up by name and keep
// their own uploaded copies.

#include <map>
#include <string>
#include <string_view>

#include "engine/Image.h"

namespace engine {

class Textures {
public:
    void Add(const std::string& name, Image image);
    const Image* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Rises with every Add, so a renderer knows to refresh its copies.
    unsigned version() const { return version_; }
    const std::map<std::string, Image, std::less<>>& all() const { return images_; }

private:
    std::map<std::string, Image, std::less<>> images_;
    unsigned version_ = 0;
};

/// The registry of this run (one per process; tests may clear it).
Textures& textures();

}  // namespace engine

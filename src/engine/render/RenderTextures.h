#pragma once
// Sizes of the render textures cameras draw into (the minimap), by name. A
// render texture not declared here is made the size of the screen when a
// camera first draws into it.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct RenderTextureSize {
    int width = 0, height = 0;
};

class RenderTextures {
  public:
    /// Declares (or resizes) the render texture `name`.
    void Declare(const std::string& name, int width, int height) { sizes_[name] = {width, height}; }
    std::optional<RenderTextureSize> Find(std::string_view name) const {
        auto it = sizes_.find(name);
        if (it == sizes_.end()) return std::nullopt;
        return it->second;
    }
    /// Forgets every declared size.
    void Reset() { sizes_.clear(); }

  private:
    std::map<std::string, RenderTextureSize, std::less<>> sizes_;
};

/// The registry of this run (one per process; tests may reset it).
RenderTextures& renderTextures();

}  // namespace engine

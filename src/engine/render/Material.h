#pragma once
// What a sprite or a background quad is drawn with: a texture by name and how
// it is laid over the quad. Shared between the renderers that use it, so a
// scroll of the offset moves every one of them.

#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

struct Material {
    std::string texture;           // a name in the texture registry
    Vec2 mainTextureOffset{0, 0};  // in texture repeats; wraps around
    Vec2 mainTextureScale{1, 1};   // tiling: repeats across the quad
    Color color{1, 1, 1, 1};
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine

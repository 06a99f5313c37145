#pragma once
// Draws a picture on its object: centred on the object's position (moved by
// `pivot`), `size` world units across before the object's scale, turned with
// the object. Lower sorting orders are drawn first.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;        // a name in the texture registry; empty draws a plain quad of `color`
    Color color{1, 1, 1, 1};   // tint
    Vec2 size{1, 1};           // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};    // which point of the picture sits on the position
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    MaterialRef material;      // when set: its texture, offset and tiling replace `sprite`
};

}  // namespace engine

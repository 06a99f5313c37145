#pragma once
// Draws a picture on its object: centred on the object's position (moved by
// `pivot`), `size` world units across before the object's scale, turned with
// the object. Lower sorting orders are drawn first, equal ones in the order
// the renderers were made. A negative scale mirrors the picture as a flip does.
//
// The world renderer keeps every enabled sprite of the scene in a spatial grid
// by world cell. A moving sprite (the default) is placed afresh every frame; a
// resting one (a station) is placed once and costs nothing while it is off
// screen. A resting sprite is re-placed when a camera sees its transform has
// moved; if it moves while off screen, or its size or pivot change, call
// Refresh().

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

class CellGridRenderer;

class SpriteRenderer : public Component {
  public:
    std::string sprite;       // a name in the texture registry; empty draws a plain quad of `color`
    Color color{1, 1, 1, 1};  // tint
    Vec2 size{1, 1};          // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};   // which point of the picture sits on the position (from lower-left)
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    MaterialRef material;  // when set: its texture, offset and tiling replace `sprite`
    bool resting = false;  // see above; read when the sprite is enabled or refreshed

    SpriteRenderer();
    ~SpriteRenderer() override;
    /// Re-reads the position, size and `resting` of an enabled sprite.
    void Refresh();
    std::uint64_t creationOrder() const { return creationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

    /// The grid of cells this sprite draws instead of a picture, if it is one.
    virtual const CellGridRenderer* cellGrid() const { return nullptr; }

  private:
    friend class RenderWorld;
    std::uint64_t creationOrder_;
    std::uint32_t slot_ = UINT32_MAX;  // place in the scene's render world while enabled
};

}  // namespace engine

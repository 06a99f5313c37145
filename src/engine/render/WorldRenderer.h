#pragma once
// Draws the world: every enabled camera of a scene in rising depth, each
// showing the enabled sprites it sees (culled through the scene's render
// world), into the screen or into its render texture. The UI is drawn after
// it by whoever owns the frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {

class Camera;
class CellGridRenderer;
class DrawContext;
class Scene;
class SpriteRenderer;

class WorldRenderer {
  public:
    struct Stats {
        int cameras = 0;           // cameras that drew (a kept picture does not count)
        std::size_t examined = 0;  // sprites looked at by culling
        std::size_t drawn = 0;     // sprites drawn
    };

    /// Draws one frame of the world into `draw` (its main target and the
    /// cameras' render textures); leaves `draw` on its main target.
    void Render(Scene& scene, DrawContext& draw);
    /// What the last Render did, summed over its cameras.
    const Stats& stats() const { return stats_; }

    /// The sprites `camera` sees on a target of `targetSize` pixels, in drawing order.
    /// Returns the number of sprites culling examined.
    std::size_t Cull(Scene& scene, const Camera& camera, Vec2 targetSize,
                     std::vector<SpriteRenderer*>& out);

    /// The world rectangle a camera sees on a target of `targetSize` pixels.
    static Rect ViewOf(const Camera& camera, Vec2 targetSize);
    /// The camera that draws the world onto the screen (the last of the
    /// scene's enabled cameras without a target texture), or nullptr.
    static const Camera* ScreenCamera(const Scene& scene);
    /// The part of its target a camera's viewport covers, in pixels from the top-left.
    static Rect ViewportPixels(const Camera& camera, Vec2 targetSize);

  private:
    void DrawSprite(DrawContext& draw, const SpriteRenderer& sprite, Rect view, Rect pixels);
    /// The cells of `grid` inside `view`, each as a plain sprite of the cell's size would be.
    void DrawCells(DrawContext& draw, const CellGridRenderer& grid, Rect view, Rect pixels);
    /// Whether a camera with a target texture draws its picture this frame
    /// (see Camera::redrawInterval); marks it drawn if so.
    bool DueToDraw(const Camera& camera, std::int64_t frame, Rect view, Vec2 targetSize);

    struct Picture {
        std::int64_t frame = 0;  // the scene's frame it was drawn on
        Rect view{};
        Vec2 size{};  // of the target
    };

    Stats stats_;
    // The kept pictures of this renderer's targets, by camera object: a new
    // renderer (a new window) has none and draws every camera at once.
    std::unordered_map<ObjectId, Picture> pictures_;
    std::vector<SpriteRenderer*> visible_;
};

}  // namespace engine

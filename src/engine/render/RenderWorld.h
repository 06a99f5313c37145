#pragma once
// The enabled sprites and cameras of one scene, as the world renderer finds
// them. Resting sprites sit in a spatial grid keyed by world cell, so that a
// camera looks only at the cells it sees and what is off screen costs
// nothing; moving sprites, and resting ones too wide for cells (a grid of
// cells over a whole mine), are kept in a short list and tested each frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Camera;
class Scene;
class SpriteRenderer;

class RenderWorld {
  public:
    static constexpr float kCellSize = 4.f;  // world units

    /// The render world of `scene`, made on first use and gone once empty.
    static RenderWorld& For(const Scene& scene);
    /// The render world of `scene` if it has one.
    static RenderWorld* Find(const Scene& scene);

    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);
    void Refresh(SpriteRenderer& sprite);
    void Add(Camera& camera);
    void Remove(Camera& camera);

    /// Enabled cameras in the order they draw (rising depth, then the order they were enabled).
    std::vector<Camera*> SortedCameras() const;

    /// Appends the enabled sprites whose world box meets `view` and whose
    /// layer is in `layerMask`, in drawing order (sorting order, then creation).
    /// Returns how many sprites were looked at to find them.
    std::size_t Query(Rect view, std::uint32_t layerMask, std::vector<SpriteRenderer*>& out);

    std::size_t spriteCount() const { return live_; }
    std::size_t restingCount() const { return live_ - moving_.size(); }

    /// World box of a sprite's quad (rotation included), as drawn now.
    static Rect WorldBox(const SpriteRenderer& sprite);

  private:
    struct Entry {
        SpriteRenderer* sprite = nullptr;
        Rect box{};
        unsigned version = 0;
        int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;  // cells it is filed under; empty when moving
        bool resting = false;
        bool wide = false;  // resting, but too large for cells: tested directly
        std::uint32_t stamp = 0;
        std::uint32_t movingAt = UINT32_MAX;  // place in moving_, if there
    };

    void Place(std::uint32_t slot);
    void Unplace(std::uint32_t slot);
    bool Empty() const { return live_ == 0 && cameras_.empty(); }
    static std::int64_t CellKey(int cx, int cy) {
        return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
    }

    const Scene* scene_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> moving_;  // moving sprites, and resting ones too wide for cells
    std::size_t live_ = 0;
    std::uint32_t stamp_ = 0;
    std::vector<Camera*> cameras_;
};

}  // namespace engine

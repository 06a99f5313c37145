/*
 * Keeps one world per scene in a process-wide map and finds the sprites a camera sees. Each
 * enabled sprite gets a slot in entries_; Place files that slot either under the grid cells its
 * box touches or in moving_, and Unplace undoes it, so a slot is unplaced before it is placed
 * again. Query measures the moving list afresh, walks the cells, re-files resting sprites whose
 * transform changed and sorts what it added.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A resting sprite filed under more cells than this (a background quad over
// the whole mine) is tested directly instead.
constexpr long kMaxCellsPerSprite = 64;

std::unordered_map<const Scene*, std::unique_ptr<RenderWorld>>& Worlds() {
    static std::unordered_map<const Scene*, std::unique_ptr<RenderWorld>> worlds;
    return worlds;
}

bool Overlaps(Rect a, Rect b) {
    return a.x < b.xMax() && a.xMax() > b.x && a.y < b.yMax() && a.yMax() > b.y;
}

// Floor rather than a plain cast, which would put -1 and 1 both in cell 0; -1 belongs in cell -1.
int Cell(float v) { return static_cast<int>(std::floor(v / RenderWorld::kCellSize)); }

}  // namespace

RenderWorld& RenderWorld::For(const Scene& scene) {
    auto& slot = Worlds()[&scene];
    if (!slot) {
        slot = std::make_unique<RenderWorld>();
        slot->scene_ = &scene;
    }
    return *slot;
}

RenderWorld* RenderWorld::Find(const Scene& scene) {
    auto it = Worlds().find(&scene);
    return it == Worlds().end() ? nullptr : it->second.get();
}

Rect RenderWorld::WorldBox(const SpriteRenderer& sprite) {
    const Transform& t = sprite.gameObject().transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    const float x0 = -sprite.pivot.x * sprite.size.x * s.x;
    const float x1 = (1 - sprite.pivot.x) * sprite.size.x * s.x;
    const float y0 = -sprite.pivot.y * sprite.size.y * s.y;
    const float y1 = (1 - sprite.pivot.y) * sprite.size.y * s.y;
    const float degrees = t.rotationZ();
    if (degrees == 0) {
        // A negative scale swaps the edges: width 2, pivot 0.5 and scale -1 give x0 = 1 and x1 =
        // -1, hence the min and abs.
        return {p.x + std::min(x0, x1), p.y + std::min(y0, y1), std::abs(x1 - x0),
                std::abs(y1 - y0)};
    }
    const float rad = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(rad), sn = std::sin(rad);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // The box spans the four turned corners, so it can exceed the quad: a unit square at 45
    // degrees gets a box about 1.41 wide.
    for (float x : {x0, x1}) {
        for (float y : {y0, y1}) {
            const float rx = x * c - y * sn, ry = x * sn + y * c;
            minX = std::min(minX, rx);
            maxX = std::max(maxX, rx);
            minY = std::min(minY, ry);
            maxY = std::max(maxY, ry);
        }
    }
    return {p.x + minX, p.y + minY, maxX - minX, maxY - minY};
}

void RenderWorld::Add(SpriteRenderer& sprite) {
    if (sprite.slot_ != UINT32_MAX) return;
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    entries_[slot] = Entry{};
    entries_[slot].sprite = &sprite;
    sprite.slot_ = slot;
    ++live_;
    Place(slot);
}

void RenderWorld::Remove(SpriteRenderer& sprite) {
    const std::uint32_t slot = sprite.slot_;
    // The entry must point back to this sprite, so a call for one not filed here does nothing.
    if (slot == UINT32_MAX || slot >= entries_.size() || entries_[slot].sprite != &sprite) return;
    Unplace(slot);
    entries_[slot].sprite = nullptr;
    sprite.slot_ = UINT32_MAX;
    // The entry stays and its slot is reused, because cells_ and moving_ refer to sprites by slot
    // number, which erasing would shift.
    free_.push_back(slot);
    --live_;
    if (Empty()) Worlds().erase(scene_);  // `this` is gone from here on
}

void RenderWorld::Refresh(SpriteRenderer& sprite) {
    const std::uint32_t slot = sprite.slot_;
    if (slot == UINT32_MAX || slot >= entries_.size() || entries_[slot].sprite != &sprite) return;
    Unplace(slot);
    Place(slot);
}

void RenderWorld::Place(std::uint32_t slot) {
    Entry& e = entries_[slot];
    e.resting = e.sprite->resting;
    e.box = WorldBox(*e.sprite);
    // Kept with the box so that Query can tell when the transform has changed since.
    e.version = e.sprite->gameObject().transform().version();
    e.wide = false;
    if (e.resting) {
        const int cx0 = Cell(e.box.x), cx1 = Cell(e.box.xMax());
        const int cy0 = Cell(e.box.y), cy1 = Cell(e.box.yMax());
        // Both end cells count: a box from x = 3 to 9 covers cells 0 to 2, three columns.
        const long cells = static_cast<long>(cx1 - cx0 + 1) * (cy1 - cy0 + 1);
        if (cells <= kMaxCellsPerSprite) {
            e.cx0 = cx0, e.cx1 = cx1, e.cy0 = cy0, e.cy1 = cy1;
            for (int cy = cy0; cy <= cy1; ++cy) {
                for (int cx = cx0; cx <= cx1; ++cx) cells_[CellKey(cx, cy)].push_back(slot);
            }
            return;
        }
        e.wide = true;
    }
    // An empty cell range makes the cell loops in Unplace skip this entry.
    e.cx0 = 0, e.cx1 = -1, e.cy0 = 0, e.cy1 = -1;
    e.movingAt = static_cast<std::uint32_t>(moving_.size());
    moving_.push_back(slot);
}

void RenderWorld::Unplace(std::uint32_t slot) {
    Entry& e = entries_[slot];
    for (int cy = e.cy0; cy <= e.cy1; ++cy) {
        for (int cx = e.cx0; cx <= e.cx1; ++cx) {
            auto it = cells_.find(CellKey(cx, cy));
            if (it == cells_.end()) continue;
            auto& v = it->second;
            v.erase(std::find(v.begin(), v.end(), slot));
            // Query compares the size of cells_ with the view's cell count, so empty cells must
            // not linger.
            if (v.empty()) cells_.erase(it);
        }
    }
    if (e.movingAt != UINT32_MAX) {
        // The order of the moving list does not matter (what is seen is sorted), so
        // the last one takes this one's place: removing many sprites stays cheap.
        const std::uint32_t last = moving_.back();
        moving_[e.movingAt] = last;
        entries_[last].movingAt = e.movingAt;
        moving_.pop_back();
        // Cleared last, because a slot that is itself the end of the list has just had its old
        // place written back.
        e.movingAt = UINT32_MAX;
    }
    e.cx0 = 0, e.cx1 = -1, e.cy0 = 0, e.cy1 = -1;
}

void RenderWorld::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void RenderWorld::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
    // Destroys this world if no sprite is left either, so no member may be touched afterwards.
    if (Empty()) Worlds().erase(scene_);
}

std::vector<Camera*> RenderWorld::SortedCameras() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

std::size_t RenderWorld::Query(Rect view, std::uint32_t layerMask,
                               std::vector<SpriteRenderer*>& out) {
    const std::size_t first = out.size();
    std::size_t looked = 0;
    if (view.width <= 0 || view.height <= 0) return 0;
    // A sprite filed under several cells is met several times in one walk; the new stamp lets it
    // be looked at once.
    ++stamp_;
    auto accept = [&](Entry& e) {
        const int layer = e.sprite->gameObject().layer;
        // The range test comes first, as shifting by a negative count or by 32 or more is
        // undefined.
        if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return;
        if (Overlaps(e.box, view)) out.push_back(e.sprite);
    };
    for (std::uint32_t slot : moving_) {
        Entry& e = entries_[slot];
        ++looked;
        // Resting sprites too wide for cells are measured here too, so they follow their transform
        // without a Refresh.
        e.box = WorldBox(*e.sprite);
        accept(e);
    }

    // Resting sprites that moved are re-filed after the walk over the cells.
    std::vector<std::uint32_t> moved;
    auto visit = [&](const std::vector<std::uint32_t>& cell) {
        for (std::uint32_t slot : cell) {
            Entry& e = entries_[slot];
            if (e.stamp == stamp_) continue;
            e.stamp = stamp_;
            ++looked;
            if (e.sprite->gameObject().transform().version() != e.version) {
                // Re-filing it now could change the vector or map being walked and invalidate the
                // loop's iterators.
                moved.push_back(slot);
                continue;
            }
            accept(e);
        }
    };
    const int cx0 = Cell(view.x), cx1 = Cell(view.xMax());
    const int cy0 = Cell(view.y), cy1 = Cell(view.yMax());
    const double viewCells =
        (static_cast<double>(cx1) - cx0 + 1) * (static_cast<double>(cy1) - cy0 + 1);
    // Takes the cheaper walk: a 40 x 24 view from the origin spans 11 x 7 = 77 cells, so with 50
    // filled cells those are walked instead. Both ways accept tests the box, so the result is the
    // same.
    if (viewCells <= static_cast<double>(cells_.size())) {
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cx = cx0; cx <= cx1; ++cx) {
                auto it = cells_.find(CellKey(cx, cy));
                if (it != cells_.end()) visit(it->second);
            }
        }
    } else {
        // A view wider than the filled part of the world (a zoomed-out map): walk what is filled.
        for (const auto& [key, cell] : cells_) visit(cell);
    }
    for (std::uint32_t slot : moved) {
        Unplace(slot);
        Place(slot);
        // Place may have moved it to moving_, but that list has already been walked, so it is not
        // accepted twice.
        accept(entries_[slot]);
    }

    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const SpriteRenderer* a, const SpriteRenderer* b) {
                  // Creation orders are unique, so ties are settled the same way each time,
                  // whatever order the cells were walked in. Entries the caller already had in out
                  // are left unsorted.
                  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
                  return a->creationOrder() < b->creationOrder();
              });
    return looked;
}

}  // namespace engine

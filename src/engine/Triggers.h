#pragma once
// Box trigger zones. A zone belongs to an object (its layer is the object's
// layer) and tells that object's components when it starts and stops
// overlapping another zone (OnTriggerEnter2D / OnTriggerExit2D on both
// sides). Resting zones (one per mine tile) sit in a spatial grid and cost
// nothing per frame; only moving zones are tested, against the grid cells
// they cover and against each other. Events are collected during the step and
// delivered after it: exits first, then enters, in a fixed order.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class TriggerWorld;

class TriggerZone : public Component {
  public:
    /// Size and centre offset in the object's local units.
    Vec2 size{1, 1};
    Vec2 offset{};
    /// A resting zone never moves with its object unless Refresh() is called.
    bool resting = false;
    /// Layers this zone reacts to (bit n = layer n); a pair forms only if
    /// each side accepts the other's layer.
    std::uint32_t layerMask = 0xFFFFFFFFu;

    /// The zone's box in world units, as the trigger step last saw it.
    Rect worldBox() const { return box_; }
    /// Re-reads the box after the object moved or `resting` changed.
    void Refresh();
    int layer() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class TriggerWorld;
    Rect ComputeBox() const;

    Rect box_{};
    std::uint32_t key_ = 0;           // registration number, 0 when not registered
    bool registeredResting_ = false;  // how the world holds it, whatever `resting` says now
    bool placed_ = false;             // false until the first trigger step after it was enabled
};

class TriggerWorld {
  public:
    explicit TriggerWorld(float cellSize = 2.f) : cellSize_(cellSize) {}

    void Add(TriggerZone& zone);
    /// Removes the zone; its overlaps end without exit events.
    void Remove(TriggerZone& zone);
    void Refresh(TriggerZone& zone);

    /// Finds the overlaps that began and ended since the last step and
    /// delivers them (the frame loop's trigger phase).
    void Step();

    /// Zones placed by the last step (a zone enabled since is counted after the next).
    std::size_t restingCount() const { return restingCount_; }
    std::size_t movingCount() const { return moving_.size(); }

  private:
    struct Entry {
        TriggerZone* zone = nullptr;
        std::uint32_t key = 0;
    };
    struct Event {
        bool enter;
        std::uint32_t a, b;  // registration keys
    };

    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
        if (a > b) std::swap(a, b);
        return (std::uint64_t{a} << 32) | b;
    }
    std::int64_t CellKey(int cx, int cy) const {
        return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
    }
    void Place(TriggerZone& zone);
    void Insert(std::uint32_t key, Rect box);
    void Erase(std::uint32_t key, Rect box);
    static bool Accepts(const TriggerZone& a, const TriggerZone& b);
    void Deliver(const Event& e);
    TriggerZone* Lookup(std::uint32_t key) const;

    float cellSize_;
    std::uint32_t nextKey_ = 1;
    // By registration key: a vector grows by copying pointers where a map of
    // tens of thousands of mine tiles rehashed them all inside one frame. Keys
    // are never given twice, so that an event or an overlap of a zone that went
    // finds nothing rather than its successor.
    std::vector<TriggerZone*> zones_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> moving_;   // keys, in registration order
    std::vector<std::uint32_t> pending_;  // enabled since the last step, not placed yet
    std::unordered_set<std::uint64_t> overlaps_;
    std::size_t restingCount_ = 0;
    std::vector<std::uint32_t> scratch_;
};

}  // namespace engine

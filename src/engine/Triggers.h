#pragma once
// Box trigger zones. A zone belongs to an object (its layer is the object's
// layer) and tells that object's components when it starts and stops
// overlapping another zone (OnTriggerEnter2D / OnTriggerExit2D on both
// sides). Resting zones sit in a spatial grid and cost nothing per frame;
// only moving zones are tested, against the grid cells they cover and
// against each other. A whole grid of equal square cells (a mine grid, one
// cell a tile) rests as one TriggerCellGrid and tells its object which of its
// cells a moving zone meets. Events are collected during the step and
// delivered after it: exits first, then enters, in a fixed order.

#include <compare>
#include <cstdint>
#include <functional>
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

/// A resting grid of equal square cells: cell (column, row) is the square
/// `cellSize` across centred on `origin` + (column, -row) x `cellSize` (rows
/// run downward, as a mine's do). It meets moving zones as one resting zone
/// per cell would, with the strict box overlap and the layer rules of zones
/// (its layer is its object's), and tells its object's components
/// (OnTriggerCellEnter2D / OnTriggerCellExit2D) per cell. The moving zone's
/// side hears nothing of it: a cell is no zone to hand over. The layout is
/// read at every trigger step; a disabled grid meets nothing, and its
/// overlaps end without exit events.
class TriggerCellGrid : public Component {
  public:
    Vec2 origin{};  // world centre of cell (0, 0)
    float cellSize = 1;
    int columns = 0;
    int rows = 0;
    std::uint32_t layerMask = 0xFFFFFFFFu;

    /// The box of cell (column, row) in world units.
    Rect CellBox(int column, int row) const;
    int layer() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class TriggerWorld;
    std::uint32_t key_ = 0;  // registration number, 0 when not registered
};

class TriggerWorld {
  public:
    explicit TriggerWorld(float cellSize = 2.f) : cellSize_(cellSize) {}

    void Add(TriggerZone& zone);
    /// Removes the zone; its overlaps end without exit events.
    void Remove(TriggerZone& zone);
    void Refresh(TriggerZone& zone);
    /// A cell grid takes its place in the order of registration like a zone.
    void Add(TriggerCellGrid& grid);
    void Remove(TriggerCellGrid& grid);

    /// Finds the overlaps that began and ended since the last step and
    /// delivers them (the frame loop's trigger phase).
    void Step();

    /// Zones placed by the last step (a zone enabled since is counted after the next).
    std::size_t restingCount() const { return restingCount_; }
    std::size_t movingCount() const { return moving_.size(); }
    std::size_t cellGridCount() const { return cellGrids_.size(); }

  private:
    struct Entry {
        TriggerZone* zone = nullptr;
        std::uint32_t key = 0;
    };
    // Two zones overlapping, or a moving zone and one cell of a cell grid.
    // Ordered by pair, then row, then column: a grid's cells row-major.
    struct Contact {
        std::uint64_t pair;  // PairKey of the two registration keys
        int row = -1;        // the grid's cell; -1 for two zones
        int column = -1;
        bool operator==(const Contact&) const = default;
        auto operator<=>(const Contact&) const = default;
    };
    struct ContactHash {
        std::size_t operator()(const Contact& c) const {
            const auto cell = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.row)) << 32 |
                              static_cast<std::uint32_t>(c.column);
            return std::hash<std::uint64_t>()(c.pair * 0x9E3779B97F4A7C15ull ^ cell);
        }
    };
    using ContactSet = std::unordered_set<Contact, ContactHash>;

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
    static bool Accepts(const TriggerZone& zone, const TriggerCellGrid& grid);
    /// The cells of `grid` that `zone`'s box overlaps, row-major, into `now`
    /// (and `began` when new).
    void MeetCells(const TriggerZone& zone, const TriggerCellGrid& grid, ContactSet& now,
                   std::vector<Contact>& began) const;
    void Deliver(bool enter, const Contact& c);
    TriggerZone* Lookup(std::uint32_t key) const;
    TriggerCellGrid* LookupGrid(std::uint32_t key) const;
    std::uint32_t NextKey();

    float cellSize_;
    std::uint32_t nextKey_ = 1;
    // By registration key: a vector grows by copying pointers where a map of
    // tens of thousands of mine tiles rehashed them all inside one frame. Keys
    // are never given twice, so that an event or an overlap of a zone that went
    // finds nothing rather than its successor.
    std::vector<TriggerZone*> zones_;
    std::vector<TriggerCellGrid*> gridsByKey_;  // the same keys, for the cell grids
    std::vector<std::uint32_t> cellGrids_;      // keys of the cell grids, in registration order
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> moving_;   // keys, in registration order
    std::vector<std::uint32_t> pending_;  // enabled since the last step, not placed yet
    ContactSet overlaps_;
    std::size_t restingCount_ = 0;
    std::vector<std::uint32_t> scratch_;
};

}  // namespace engine

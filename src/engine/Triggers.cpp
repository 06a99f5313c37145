/*
 * Finds which trigger boxes began or stopped overlapping and tells the components of the objects
 * involved. Enabling a zone registers it under a key and queues it in pending_; the next Step
 * places it, into the hashed cells_ if it rests and into moving_ if not. Step then gathers
 * contacts for the moving zones only, compares them with overlaps_ from the step before, stores
 * the new set and calls Deliver for the differences. Callbacks may add or remove zones while
 * events go out, so contacts carry keys, which are looked up again before use.
 */
#include "engine/Triggers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Strict comparisons: boxes that only share an edge, such as 0 to 1 and 1 to 2, do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

int TriggerZone::layer() const { return gameObject().layer; }

Rect TriggerZone::ComputeBox() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const float r = t.rotationZ() * std::numbers::pi_v<float> / 180.f;
    // Absolute values make the bounds the same for turns either way: a 2 by 1 zone turned 90
    // degrees gets bw 1 and bh 2.
    const float c = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    const float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
    // The box of a turned zone: its turned corners' bounds.
    const float bw = w * c + h * sn, bh = w * sn + h * c;
    const Vec3 centre = t.TransformPoint({offset.x, offset.y, 0});
    return {centre.x - bw / 2, centre.y - bh / 2, bw, bh};
}

void TriggerZone::Refresh() {
    if (key_) scene().triggers().Refresh(*this);
}

void TriggerZone::OnEnable() { scene().triggers().Add(*this); }
void TriggerZone::OnDisable() { scene().triggers().Remove(*this); }

Rect TriggerCellGrid::CellBox(int column, int row) const {
    // With origin (0, 0) and cellSize 2, cell (1, 1) is centred on (2, -2) and its box starts at
    // (1, -3).
    const float x = origin.x + column * cellSize, y = origin.y - row * cellSize;
    return {x - cellSize / 2, y - cellSize / 2, cellSize, cellSize};
}

int TriggerCellGrid::layer() const { return gameObject().layer; }

void TriggerCellGrid::OnEnable() { scene().triggers().Add(*this); }
void TriggerCellGrid::OnDisable() { scene().triggers().Remove(*this); }

std::uint32_t TriggerWorld::NextKey() {
    const std::uint32_t key = nextKey_++;
    // Both tables grow together so that one key can index either; a key fills a slot in just one
    // of them, which is how Step tells a grid from a zone.
    if (zones_.size() <= key) {
        zones_.resize(key + 1, nullptr);
        gridsByKey_.resize(key + 1, nullptr);
    }
    return key;
}

void TriggerWorld::Add(TriggerZone& zone) {
    if (zone.key_) return;
    zone.key_ = NextKey();
    zone.placed_ = false;
    zones_[zone.key_] = &zone;
    // Placed at the next step: a zone is enabled as soon as it is added to its
    // object, before its maker has set its size, offset or `resting`.
    pending_.push_back(zone.key_);
}

// Needs no pending_ stage, as Step reads the grid's layout afresh each time.
void TriggerWorld::Add(TriggerCellGrid& grid) {
    if (grid.key_) return;
    grid.key_ = NextKey();
    gridsByKey_[grid.key_] = &grid;
    cellGrids_.push_back(grid.key_);
}

void TriggerWorld::Remove(TriggerCellGrid& grid) {
    if (!grid.key_) return;
    const std::uint32_t key = grid.key_;
    cellGrids_.erase(std::find(cellGrids_.begin(), cellGrids_.end(), key));
    std::erase_if(overlaps_, [key](const Contact& c) {
        return static_cast<std::uint32_t>(c.pair >> 32) == key ||
               static_cast<std::uint32_t>(c.pair) == key;
    });
    gridsByKey_[key] = nullptr;
    grid.key_ = 0;
}

void TriggerWorld::Place(TriggerZone& zone) {
    zone.placed_ = true;
    zone.box_ = zone.ComputeBox();
    // Remembers how the zone is held, as `resting` may change later while Remove still has to look
    // in the right place.
    zone.registeredResting_ = zone.resting;
    if (zone.resting) {
        Insert(zone.key_, zone.box_);
        ++restingCount_;
    } else {
        moving_.push_back(zone.key_);
    }
}

void TriggerWorld::Remove(TriggerZone& zone) {
    if (!zone.key_) return;
    const std::uint32_t key = zone.key_;
    if (!zone.placed_) {
        pending_.erase(std::find(pending_.begin(), pending_.end(), key));
    } else if (zone.registeredResting_) {
        // box_ is still the box given to Insert, so this visits the same cells.
        Erase(key, zone.box_);
        --restingCount_;
    } else {
        moving_.erase(std::find(moving_.begin(), moving_.end(), key));
    }
    // PairKey puts the smaller key in the upper half, so the removed one may be in either.
    std::erase_if(overlaps_, [key](const Contact& c) {
        return static_cast<std::uint32_t>(c.pair >> 32) == key ||
               static_cast<std::uint32_t>(c.pair) == key;
    });
    zones_[key] = nullptr;
    zone.key_ = 0;
}

void TriggerWorld::Refresh(TriggerZone& zone) {
    if (!zone.key_ || !zone.placed_) return;  // a pending zone reads its values when placed
    if (zone.resting != zone.registeredResting_) {
        // Switching between resting and moving registers the zone anew: it gets a new key, waits
        // for the next Step and loses its current overlaps without exit events, so one that still
        // holds can be reported as an enter again.
        Remove(zone);
        Add(zone);
        return;
    }
    const Rect box = zone.ComputeBox();
    if (zone.resting) {
        // Has to run with the old box, before box_ is overwritten, or the key would stay behind in
        // cells the zone has left.
        Erase(zone.key_, zone.box_);
        Insert(zone.key_, box);
    }
    zone.box_ = box;
}

void TriggerWorld::Insert(std::uint32_t key, Rect box) {
    // floor rather than a bare cast keeps the cells left of zero apart: with cellSize_ 2, an x of
    // -1 falls in cell -1, not 0. A box from 1 to 4 is entered in cells 0 to 2, the last by its
    // edge alone; the Overlap test in Step settles such cases.
    const int x0 = static_cast<int>(std::floor(box.x / cellSize_));
    const int x1 = static_cast<int>(std::floor(box.xMax() / cellSize_));
    const int y0 = static_cast<int>(std::floor(box.y / cellSize_));
    const int y1 = static_cast<int>(std::floor(box.yMax() / cellSize_));
    for (int cx = x0; cx <= x1; ++cx)
        for (int cy = y0; cy <= y1; ++cy) cells_[CellKey(cx, cy)].push_back(key);
}

void TriggerWorld::Erase(std::uint32_t key, Rect box) {
    const int x0 = static_cast<int>(std::floor(box.x / cellSize_));
    const int x1 = static_cast<int>(std::floor(box.xMax() / cellSize_));
    const int y0 = static_cast<int>(std::floor(box.y / cellSize_));
    const int y1 = static_cast<int>(std::floor(box.yMax() / cellSize_));
    for (int cx = x0; cx <= x1; ++cx) {
        for (int cy = y0; cy <= y1; ++cy) {
            auto it = cells_.find(CellKey(cx, cy));
            if (it == cells_.end()) continue;
            auto& v = it->second;
            // Order within a cell does not matter because Step sorts what it gathers, so the last
            // key can fill the gap.
            if (auto f = std::find(v.begin(), v.end(), key); f != v.end()) {
                *f = v.back();
                v.pop_back();
            }
            if (v.empty()) cells_.erase(it);
        }
    }
}

bool TriggerWorld::Accepts(const TriggerZone& a, const TriggerZone& b) {
    if (&a.gameObject() == &b.gameObject()) return false;
    // Masking with 31 keeps the shift within 32 bits. A zone on layer 8 meets one on layer 9 only
    // if its own layerMask has bit 9 and the other's has bit 8.
    const int la = a.layer() & 31, lb = b.layer() & 31;
    return (a.layerMask >> lb & 1u) && (b.layerMask >> la & 1u);
}

bool TriggerWorld::Accepts(const TriggerZone& zone, const TriggerCellGrid& grid) {
    if (&zone.gameObject() == &grid.gameObject()) return false;
    const int lz = zone.layer() & 31, lg = grid.layer() & 31;
    return (zone.layerMask >> lg & 1u) && (grid.layerMask >> lz & 1u);
}

TriggerZone* TriggerWorld::Lookup(std::uint32_t key) const {
    return key < zones_.size() ? zones_[key] : nullptr;
}

TriggerCellGrid* TriggerWorld::LookupGrid(std::uint32_t key) const {
    return key < gridsByKey_.size() ? gridsByKey_[key] : nullptr;
}

void TriggerWorld::MeetCells(const TriggerZone& zone, const TriggerCellGrid& grid, ContactSet& now,
                             std::vector<Contact>& began) const {
    const float s = grid.cellSize;
    if (grid.columns <= 0 || grid.rows <= 0 || !(s > 0)) return;
    const Rect box = zone.box_;
    // The cells near the box, one more on each side for rounding; each is then
    // tested with its own box, as a zone of its own would be.
    const float left = grid.origin.x - s / 2, top = grid.origin.y + s / 2;
    const auto index = [](float at, int last) {
        // Clamped while still a float, since converting a value outside int's range is undefined.
        // The limits lie just beyond the grid, so a box far to the right yields an empty range.
        return static_cast<int>(std::clamp(std::floor(at), -1.f, static_cast<float>(last) + 1));
    };
    // With left at -0.5, s at 1 and ten columns, a box from 2.7 to 3.2 has index 3 at both ends,
    // so columns 2 to 4 are tested and only 3 overlaps.
    const int c0 = std::max(index((box.x - left) / s, grid.columns) - 1, 0);
    const int c1 = std::min(index((box.xMax() - left) / s, grid.columns) + 1, grid.columns - 1);
    const int r0 = std::max(index((top - box.yMax()) / s, grid.rows) - 1, 0);
    const int r1 = std::min(index((top - box.y) / s, grid.rows) + 1, grid.rows - 1);
    const std::uint64_t pair = PairKey(zone.key_, grid.key_);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (!Overlap(box, grid.CellBox(c, r))) continue;
            const Contact contact{pair, r, c};
            if (now.insert(contact).second && !overlaps_.count(contact)) began.push_back(contact);
        }
    }
}

void TriggerWorld::Step() {
    for (std::uint32_t key : pending_) Place(*Lookup(key));
    pending_.clear();
    // 1. Where are the moving zones now, and whom do they overlap?
    ContactSet now;
    std::vector<Contact> began;
    // These boxes are all refreshed before the first test, so both sides of a moving pair are
    // compared at their present places.
    for (std::uint32_t key : moving_) {
        TriggerZone& z = *Lookup(key);
        z.box_ = z.ComputeBox();
    }
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        TriggerZone& z = *Lookup(moving_[i]);
        const Rect box = z.box_;
        scratch_.clear();
        const int x0 = static_cast<int>(std::floor(box.x / cellSize_));
        const int x1 = static_cast<int>(std::floor(box.xMax() / cellSize_));
        const int y0 = static_cast<int>(std::floor(box.y / cellSize_));
        const int y1 = static_cast<int>(std::floor(box.yMax() / cellSize_));
        for (int cx = x0; cx <= x1; ++cx) {
            for (int cy = y0; cy <= y1; ++cy) {
                auto it = cells_.find(CellKey(cx, cy));
                if (it != cells_.end())
                    scratch_.insert(scratch_.end(), it->second.begin(), it->second.end());
            }
        }
        // Only later moving zones are added, so each moving pair is tested once.
        for (std::size_t j = i + 1; j < moving_.size(); ++j) scratch_.push_back(moving_[j]);
        scratch_.insert(scratch_.end(), cellGrids_.begin(), cellGrids_.end());
        // Deterministic: the others in registration order, each once; a cell
        // grid's cells in its place, row by row.
        std::sort(scratch_.begin(), scratch_.end());
        // A resting zone that spans several cells was gathered once for each of them.
        scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
        for (std::uint32_t otherKey : scratch_) {
            if (const TriggerCellGrid* grid = LookupGrid(otherKey)) {
                if (Accepts(z, *grid)) MeetCells(z, *grid, now, began);
                continue;
            }
            const TriggerZone& other = *Lookup(otherKey);
            if (!Accepts(z, other) || !Overlap(box, other.box_)) continue;
            const Contact contact{PairKey(z.key_, otherKey)};
            if (now.insert(contact).second && !overlaps_.count(contact)) began.push_back(contact);
        }
    }
    // 2. Overlaps that ended, in a fixed order.
    std::vector<Contact> ended;
    for (const Contact& contact : overlaps_) {
        if (!now.count(contact)) ended.push_back(contact);
    }
    std::sort(ended.begin(), ended.end());
    // Stored before delivery, so that a callback that disables a zone also clears its contacts
    // from the current set.
    overlaps_ = std::move(now);

    // 3. Deliver: exits first, then enters in the order they were found.
    for (const Contact& c : ended) Deliver(false, c);
    for (const Contact& c : began) Deliver(true, c);
}

void TriggerWorld::Deliver(bool enter, const Contact& contact) {
    // The smaller key is in a; for a cell contact that may be the grid or the zone, depending on
    // which was registered first.
    const auto a = static_cast<std::uint32_t>(contact.pair >> 32);
    const auto b = static_cast<std::uint32_t>(contact.pair);
    if (contact.row >= 0) {
        // A grid's cell: only the grid's object hears.
        const std::uint32_t gridKey = LookupGrid(a) ? a : b;
        const std::uint32_t zoneKey = gridKey == a ? b : a;
        TriggerCellGrid* grid = LookupGrid(gridKey);
        TriggerZone* zone = Lookup(zoneKey);
        if (!grid || !zone) return;
        GameObject& obj = grid->gameObject();
        for (std::size_t i = 0; i < obj.components().size(); ++i) {
            Component* c = obj.components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (enter)
                c->OnTriggerCellEnter2D(contact.column, contact.row, *zone);
            else
                c->OnTriggerCellExit2D(contact.column, contact.row, *zone);
            // Checked after each callback, as it may have disabled the grid or the zone that the
            // next component would be handed.
            if (!LookupGrid(gridKey) || !Lookup(zoneKey)) return;
        }
        return;
    }
    // A callback may have disabled either zone; a disabled zone hears nothing more.
    auto send = [this, enter](std::uint32_t selfKey, std::uint32_t otherKey) {
        TriggerZone* self = Lookup(selfKey);
        TriggerZone* other = Lookup(otherKey);
        if (!self || !other) return;
        GameObject& obj = self->gameObject();
        for (std::size_t i = 0; i < obj.components().size(); ++i) {
            Component* c = obj.components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (enter)
                c->OnTriggerEnter2D(*other);
            else
                c->OnTriggerExit2D(*other);
            if (!Lookup(selfKey) || !Lookup(otherKey)) return;
        }
    };
    // Each send looks up both keys afresh, so if the first one's callbacks disable a zone, the
    // second does nothing.
    send(a, b);
    send(b, a);
}

}  // namespace engine

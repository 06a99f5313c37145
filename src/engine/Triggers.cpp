#include "engine/Triggers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

int TriggerZone::layer() const { return gameObject().layer; }

Rect TriggerZone::ComputeBox() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const float r = t.rotationZ() * std::numbers::pi_v<float> / 180.f;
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

void TriggerWorld::Add(TriggerZone& zone) {
    if (zone.key_) return;
    zone.key_ = nextKey_++;
    zone.placed_ = false;
    zones_.resize(std::max<std::size_t>(zones_.size(), zone.key_ + std::size_t{1}), nullptr);
    zones_[zone.key_] = &zone;
    // Placed at the next step: a zone is enabled as soon as it is added to its
    // object, before its maker has set its size, offset or `resting`.
    pending_.push_back(zone.key_);
}

void TriggerWorld::Place(TriggerZone& zone) {
    zone.placed_ = true;
    zone.box_ = zone.ComputeBox();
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
        Erase(key, zone.box_);
        --restingCount_;
    } else {
        moving_.erase(std::find(moving_.begin(), moving_.end(), key));
    }
    std::erase_if(overlaps_, [key](std::uint64_t p) {
        return static_cast<std::uint32_t>(p >> 32) == key || static_cast<std::uint32_t>(p) == key;
    });
    zones_[key] = nullptr;
    zone.key_ = 0;
}

void TriggerWorld::Refresh(TriggerZone& zone) {
    if (!zone.key_ || !zone.placed_) return;  // a pending zone reads its values when placed
    if (zone.resting != zone.registeredResting_) {
        Remove(zone);
        Add(zone);
        return;
    }
    const Rect box = zone.ComputeBox();
    if (zone.resting) {
        Erase(zone.key_, zone.box_);
        Insert(zone.key_, box);
    }
    zone.box_ = box;
}

void TriggerWorld::Insert(std::uint32_t key, Rect box) {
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
    const int la = a.layer() & 31, lb = b.layer() & 31;
    return (a.layerMask >> lb & 1u) && (b.layerMask >> la & 1u);
}

TriggerZone* TriggerWorld::Lookup(std::uint32_t key) const {
    return key < zones_.size() ? zones_[key] : nullptr;
}

void TriggerWorld::Step() {
    for (std::uint32_t key : pending_) Place(*Lookup(key));
    pending_.clear();
    // 1. Where are the moving zones now, and whom do they overlap?
    std::unordered_set<std::uint64_t> now;
    std::vector<std::uint64_t> began;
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
        for (std::size_t j = i + 1; j < moving_.size(); ++j) scratch_.push_back(moving_[j]);
        // Deterministic: the other zones in registration order, each once.
        std::sort(scratch_.begin(), scratch_.end());
        scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
        for (std::uint32_t otherKey : scratch_) {
            const TriggerZone& other = *Lookup(otherKey);
            if (!Accepts(z, other) || !Overlap(box, other.box_)) continue;
            const std::uint64_t pair = PairKey(z.key_, otherKey);
            if (now.insert(pair).second && !overlaps_.count(pair)) began.push_back(pair);
        }
    }
    // 2. Overlaps that ended, in a fixed order.
    std::vector<std::uint64_t> ended;
    for (std::uint64_t pair : overlaps_) {
        if (!now.count(pair)) ended.push_back(pair);
    }
    std::sort(ended.begin(), ended.end());
    overlaps_ = std::move(now);

    // 3. Deliver: exits first, then enters in the order they were found.
    for (std::uint64_t p : ended)
        Deliver({false, static_cast<std::uint32_t>(p >> 32), static_cast<std::uint32_t>(p)});
    for (std::uint64_t p : began)
        Deliver({true, static_cast<std::uint32_t>(p >> 32), static_cast<std::uint32_t>(p)});
}

void TriggerWorld::Deliver(const Event& e) {
    // A callback may have disabled either zone; a disabled zone hears nothing more.
    auto send = [this, &e](std::uint32_t selfKey, std::uint32_t otherKey) {
        TriggerZone* self = Lookup(selfKey);
        TriggerZone* other = Lookup(otherKey);
        if (!self || !other) return;
        GameObject& obj = self->gameObject();
        for (std::size_t i = 0; i < obj.components().size(); ++i) {
            Component* c = obj.components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (e.enter)
                c->OnTriggerEnter2D(*other);
            else
                c->OnTriggerExit2D(*other);
            if (!Lookup(selfKey) || !Lookup(otherKey)) return;
        }
    };
    send(e.a, e.b);
    send(e.b, e.a);
}

}  // namespace engine

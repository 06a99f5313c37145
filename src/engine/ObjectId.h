#pragma once
// A handle to a scene object that stays safe across frames: the slot index
// plus the generation the slot had when the object was made. A destroyed
// object's handle no longer resolves, even if its slot is reused.

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;

    bool valid() const { return index != UINT32_MAX; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index);
    }
};

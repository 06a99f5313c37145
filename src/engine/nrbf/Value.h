#pragma once
// One value in a serialization stream: a member of a class or an element of an
// object array. It is null, a primitive, or an object: one referred to by id
// (a MemberReference) or one written in place (an inline record).

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/nrbf/Types.h"

namespace engine::nrbf {

struct Value {
    static constexpr std::uint32_t kNoObject = std::numeric_limits<std::uint32_t>::max();

    enum class Kind : std::uint8_t { Null, Primitive, Reference, Inline };

    Kind kind = Kind::Null;
    /// Primitive: its type.
    PrimitiveType type = PrimitiveType::None;
    /// Reference and Inline: the object's index in its document (references are
    /// resolved once the whole stream has been read, so forward ones work too).
    std::uint32_t object = kNoObject;
    /// Primitive: the raw little-endian bits, zero-extended (Char: the code
    /// point). Reference: the object id as written.
    std::uint64_t bits = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsObject() const { return kind == Kind::Reference || kind == Kind::Inline; }
    bool Is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }

    std::int32_t ReferenceId() const { return AsInt32(); }
    std::int32_t AsInt32() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    std::int64_t AsInt64() const { return static_cast<std::int64_t>(bits); }
    float AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
    double AsDouble() const { return std::bit_cast<double>(bits); }
    bool AsBoolean() const { return bits != 0; }
};

}  // namespace engine::nrbf

#pragma once
// What a BinaryArray record says of its array besides the elements: kind,
// rank, lengths, lower bounds and element type.

#include <cstdint>
#include <vector>

#include "engine/nrbf/Types.h"

namespace engine::nrbf {

struct ArrayShape {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;
    /// Empty unless the array type is one of the *Offset kinds.
    std::vector<std::int32_t> lowerBounds;
    TypeInfo item;
};

}  // namespace engine::nrbf

#pragma once
// One object of a serialization stream: a class instance, an array or a
// string. The object is a small handle; its members, elements, bytes and text
// live in the Document it belongs to.

#include <cstdint>

#include "engine/nrbf/Types.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

struct Object {
    static constexpr std::uint32_t kNone = Value::kNoObject;

    enum class Kind : std::uint8_t {
        Class,           // members in Document::Values
        PrimitiveArray,  // elements in Document::Bytes (ArraySinglePrimitive, BinaryArray)
        ObjectArray,     // elements in Document::Values (BinaryArray, ArraySingleObject/String)
        String,          // Document::Text
    };

    Kind kind = Kind::Class;
    /// The record it was read from.
    RecordType record = RecordType::ClassWithId;
    /// PrimitiveArray: the element type.
    PrimitiveType elementType = PrimitiveType::None;
    /// Written in place as a member value or array element rather than at top level.
    bool inlined = false;
    std::int32_t id = 0;
    /// Byte offset of its record in the stream.
    std::uint32_t offset = 0;
    /// Class: index of its ClassInfo. BinaryArray: index of its ArrayShape.
    std::uint32_t info = kNone;
    /// Internal position of its members, elements, bytes or text in the document.
    std::uint32_t first = 0;
    /// Members of a class, elements of an array, bytes of a string.
    std::uint32_t count = 0;
};

}  // namespace engine::nrbf

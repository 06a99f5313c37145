/*
 * Read access to a parsed stream held in flat vectors: an Object's `first`, `count` and `info` are
 * positions in them, and its kind or record decides which vector they index. The accessors hand
 * out views and pointers into the document's own storage, so the document must outlive them.
 * Lookup by id relies on the sorted table that the reader leaves behind.
 */
#include "engine/nrbf/Document.h"

#include <algorithm>
#include <bit>

namespace engine::nrbf {
namespace {

std::uint32_t LoadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

const Object* Document::Find(std::int32_t id) const {
    // A binary search, so ids_ must already be sorted by id; Reader::Finish sorts it before its
    // first Find.
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id,
                               [](const auto& entry, std::int32_t v) { return entry.first < v; });
    if (it == ids_.end() || it->first != id) return nullptr;
    return &objects_[it->second];
}

const Object* Document::Target(const Value& value) const {
    if (!value.IsObject() || value.object >= objects_.size()) return nullptr;
    return &objects_[value.object];
}

std::span<const Value> Document::Values(const Object& object) const {
    if (object.kind != Object::Kind::Class && object.kind != Object::Kind::ObjectArray) return {};
    return std::span<const Value>(values_).subspan(object.first, object.count);
}

const Value* Document::Member(const Object& object, std::string_view name) const {
    if (object.kind != Object::Kind::Class) return nullptr;
    const auto& members = classes_[object.info].members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A class's values lie side by side in member order, so the name's index is also the
        // value's; of two equal names the first wins.
        if (members[i].name == name) return &values_[object.first + i];
    }
    return nullptr;
}

std::span<const std::uint8_t> Document::Bytes(const Object& object) const {
    if (object.kind != Object::Kind::PrimitiveArray) return {};
    return std::span<const std::uint8_t>(bytes_).subspan(
        object.first, object.count * PrimitiveSize(object.elementType));
}

std::int32_t Document::Int32At(const Object& array, std::size_t i) const {
    // Neither the kind nor the range is checked here. Element 2 starts 8 bytes after `first`.
    return static_cast<std::int32_t>(LoadU32(bytes_.data() + array.first + 4 * i));
}

float Document::SingleAt(const Object& array, std::size_t i) const {
    return std::bit_cast<float>(LoadU32(bytes_.data() + array.first + 4 * i));
}

std::string_view Document::Text(const Object& object) const {
    if (object.kind != Object::Kind::String) return {};
    return strings_[object.first];
}

const ArrayShape* Document::Shape(const Object& object) const {
    // For a class `info` indexes classes_ instead, so the record type has to be tested before it
    // is used on shapes_.
    if (object.record != RecordType::BinaryArray) return nullptr;
    return &shapes_[object.info];
}

const Library* Document::FindLibrary(std::int32_t id) const {
    for (const auto& library : libraries_) {
        if (library.id == id) return &library;
    }
    return nullptr;
}

std::string_view Document::LibraryName(const ClassInfo& info) const {
    if (info.system) return {};
    const Library* library = FindLibrary(info.libraryId);
    return library ? std::string_view(library->name) : std::string_view();
}

}  // namespace engine::nrbf

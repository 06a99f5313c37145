#pragma once
// A whole serialization stream read into memory: every object in stream order
// (top-level and inline ones alike), with references resolved to objects by
// id. Read-only; Reader builds it. A stream may hold reference cycles: the
// document stores objects by index, so walking it never follows a reference
// unless the caller does.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/ArrayShape.h"
#include "engine/nrbf/ClassInfo.h"
#include "engine/nrbf/Library.h"
#include "engine/nrbf/Object.h"
#include "engine/nrbf/Value.h"

namespace engine::nrbf {

class Document {
  public:
    std::int32_t RootId() const { return rootId_; }
    /// The object the stream header names as root (a read document always has one).
    const Object& Root() const { return objects_[root_]; }

    std::span<const Object> Objects() const { return objects_; }
    /// The object with this id, or nullptr.
    const Object* Find(std::int32_t id) const;
    /// The object a value refers to or holds inline; nullptr for null and primitives.
    const Object* Target(const Value& value) const;

    /// Class: its metadata. Only for Kind::Class.
    const ClassInfo& ClassOf(const Object& object) const { return classes_[object.info]; }
    /// Class: member values in member order. ObjectArray: the elements. Else empty.
    std::span<const Value> Values(const Object& object) const;
    /// The value of the class member with this name, or nullptr if the class has none.
    const Value* Member(const Object& object, std::string_view name) const;
    /// PrimitiveArray: the elements' raw little-endian bytes. Else empty.
    std::span<const std::uint8_t> Bytes(const Object& object) const;
    /// PrimitiveArray of Int32 / Single: element i (i < object.count).
    std::int32_t Int32At(const Object& array, std::size_t i) const;
    float SingleAt(const Object& array, std::size_t i) const;
    /// String: its text.
    std::string_view Text(const Object& object) const;
    /// BinaryArray objects: kind, lengths and element type; nullptr for other records.
    const ArrayShape* Shape(const Object& object) const;

    std::span<const Library> Libraries() const { return libraries_; }
    const Library* FindLibrary(std::int32_t id) const;
    /// The library name of a class ("" for a system class).
    std::string_view LibraryName(const ClassInfo& info) const;

  private:
    friend class Reader;

    std::int32_t rootId_ = 0;
    std::uint32_t root_ = 0;
    std::vector<Object> objects_;
    std::vector<Value> values_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::string> strings_;
    std::vector<ClassInfo> classes_;
    std::vector<ArrayShape> shapes_;
    std::vector<Library> libraries_;
    /// (object id, object index), sorted by id once the stream is read.
    std::vector<std::pair<std::int32_t, std::uint32_t>> ids_;
};

}  // namespace engine::nrbf

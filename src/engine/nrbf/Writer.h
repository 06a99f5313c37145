#pragma once
// Writes the records of Microsoft's binary object-serialization format
// ([MS-NRBF]) one after another into a caller's buffer. It knows the byte
// layout only: which records to write, in what order and with which ids is
// the caller's business (a stream must start with Header and end with
// MessageEnd). Appending never allocates beyond the buffer's own growth, so a
// caller that reserves the size up front writes in one pass.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/Types.h"

namespace engine::nrbf {

class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    void Header(std::int32_t rootId, std::int32_t headerId = -1);
    void Library(std::int32_t id, std::string_view name);
    /// The class records with full metadata; the member values follow as the
    /// caller writes them, in member order.
    void ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                  std::span<const MemberInfo> members, std::int32_t libraryId);
    void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                        std::span<const MemberInfo> members);
    /// The untyped class records: every member value is then a record.
    void ClassWithMembers(std::int32_t id, std::string_view name,
                          std::span<const MemberInfo> members, std::int32_t libraryId);
    void SystemClassWithMembers(std::int32_t id, std::string_view name,
                                std::span<const MemberInfo> members);
    /// Another object of a class whose metadata the record of `metadataId` carried.
    void ClassWithId(std::int32_t id, std::int32_t metadataId);

    void MemberReference(std::int32_t id);
    void ObjectNull();
    /// `count` nulls in an array, in the fewest bytes (ObjectNull,
    /// ObjectNullMultiple256 or ObjectNullMultiple).
    void Nulls(std::int32_t count);
    void ObjectString(std::int32_t id, std::string_view text);
    /// A typed primitive where a record is expected (an untyped member or an
    /// element of an object array).
    void MemberPrimitiveTyped(PrimitiveType type, std::uint64_t bits);

    /// The head of an ArraySinglePrimitive; the caller then writes `count` raw elements.
    void ArraySinglePrimitiveHead(std::int32_t id, PrimitiveType type, std::int32_t count);
    void ArraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values);
    void ArraySinglePrimitive(std::int32_t id, std::span<const float> values);
    void ArraySingleObject(std::int32_t id, std::int32_t length);
    void ArraySingleString(std::int32_t id, std::int32_t length);
    /// The head of a BinaryArray; its elements follow as the caller writes them.
    void BinaryArray(std::int32_t id, BinaryArrayType type, std::span<const std::int32_t> lengths,
                     std::span<const std::int32_t> lowerBounds, const TypeInfo& item);

    void MessageEnd();

    /// Member values written raw, as typed members and primitive elements are.
    void Int32(std::int32_t v);
    void Single(float v);
    void Primitive(PrimitiveType type, std::uint64_t bits);
    void Byte(std::uint8_t b) { out_.push_back(b); }
    /// A LengthPrefixedString.
    void String(std::string_view s);

  private:
    void ClassInfo(std::int32_t id, std::string_view name, std::span<const MemberInfo> members);
    void MemberTypes(std::span<const MemberInfo> members);
    void Additional(const TypeInfo& type);
    void Record(RecordType type) { out_.push_back(static_cast<std::uint8_t>(type)); }

    std::vector<std::uint8_t>& out_;
};

}  // namespace engine::nrbf

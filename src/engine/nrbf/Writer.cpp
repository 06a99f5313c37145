/*
 * Turns calls into bytes appended to the buffer behind out_, keeping no other state between them.
 * Record methods write the type byte through Record, then their fields through Int32, Byte, String
 * and the shared helpers ClassInfo, MemberTypes and Additional, in the order the format fixes.
 * Bytes already written are not revisited, so counts and lengths must be known before the call.
 * Class records and array heads leave their values to later calls, which must supply as many as
 * were announced.
 */
#include "engine/nrbf/Writer.h"

#include <bit>

namespace engine::nrbf {

// Shifting out the bytes gives little-endian order whatever the machine's own: 0x01020304 becomes
// 04 03 02 01, and -1 becomes ff ff ff ff.
void Writer::Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::uint8_t b[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                               std::uint8_t(u >> 24)};
    out_.insert(out_.end(), b, b + 4);
}

// Goes through the float's bit pattern, not its numeric value: 1.0f is 0x3f800000 and is written
// as 00 00 80 3f.
void Writer::Single(float v) { Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }

// Takes bits in the form Value::bits holds them: a code point for Char, otherwise the raw value,
// of which only the low PrimitiveSize bytes are used. No type byte is written, so the reader must
// know the type from the metadata or from a byte before it.
void Writer::Primitive(PrimitiveType type, std::uint64_t bits) {
    if (type == PrimitiveType::Char) {
        // The code point as UTF-8.
        const auto cp = static_cast<std::uint32_t>(bits);
        if (cp < 0x80) {
            Byte(std::uint8_t(cp));
        } else if (cp < 0x800) {
            // The shift binds tighter than the |, so the top bits of cp land under the lead
            // marker. For example, 0xe9 gives 0xc0 | 3 = c3, then 0x80 | 0x29 = a9.
            Byte(std::uint8_t(0xc0 | cp >> 6));
            Byte(std::uint8_t(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            Byte(std::uint8_t(0xe0 | cp >> 12));
            Byte(std::uint8_t(0x80 | ((cp >> 6) & 0x3f)));
            Byte(std::uint8_t(0x80 | (cp & 0x3f)));
        } else {
            Byte(std::uint8_t(0xf0 | cp >> 18));
            Byte(std::uint8_t(0x80 | ((cp >> 12) & 0x3f)));
            Byte(std::uint8_t(0x80 | ((cp >> 6) & 0x3f)));
            Byte(std::uint8_t(0x80 | (cp & 0x3f)));
        }
        return;
    }
    const std::size_t size = PrimitiveSize(type);
    for (std::size_t i = 0; i < size; ++i) Byte(std::uint8_t(bits >> (8 * i)));
}

// The length counts bytes, not characters, and goes out in groups of seven bits, lowest first,
// with the high bit set while more follow. 300 is ac 02: 300 & 0x7f is 0x2c, marked to ac, and 300
// >> 7 is 2. The do loop runs at least once, so an empty string still gets its single 00 byte.
void Writer::String(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t b = length & 0x7f;
        length >>= 7;
        if (length) b |= 0x80;
        Byte(b);
    } while (length);
    out_.insert(out_.end(), s.begin(), s.end());
}

void Writer::Header(std::int32_t rootId, std::int32_t headerId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    // The format's major and minor version, 1 and 0.
    Int32(1);
    Int32(0);
}

void Writer::Library(std::int32_t id, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
}

// The part common to class records that carry member names; the count must come before the names
// because nothing marks their end.
void Writer::ClassInfo(std::int32_t id, std::string_view name,
                       std::span<const MemberInfo> members) {
    Int32(id);
    String(name);
    Int32(static_cast<std::int32_t>(members.size()));
    for (const auto& m : members) String(m.name);
}

// Must match the type byte written earlier, since that byte alone tells a reader which of these
// fields to expect, if any.
void Writer::Additional(const TypeInfo& type) {
    switch (type.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            String(type.className);
            break;
        case BinaryType::Class:
            String(type.className);
            Int32(type.libraryId);
            break;
        default:
            break;
    }
}

// Two passes because the format puts all the type bytes first and the additional information after
// them. An Int32 member followed by a String member gives 00 01, then 08 for the Int32; the String
// adds nothing.
void Writer::MemberTypes(std::span<const MemberInfo> members) {
    for (const auto& m : members) Byte(static_cast<std::uint8_t>(m.type.type));
    for (const auto& m : members) Additional(m.type);
}

void Writer::ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                      std::span<const MemberInfo> members, std::int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    ClassInfo(id, name, members);
    MemberTypes(members);
    Int32(libraryId);
}

void Writer::SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                            std::span<const MemberInfo> members) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    ClassInfo(id, name, members);
    MemberTypes(members);
}

void Writer::ClassWithMembers(std::int32_t id, std::string_view name,
                              std::span<const MemberInfo> members, std::int32_t libraryId) {
    Record(RecordType::ClassWithMembers);
    ClassInfo(id, name, members);
    Int32(libraryId);
}

void Writer::SystemClassWithMembers(std::int32_t id, std::string_view name,
                                    std::span<const MemberInfo> members) {
    Record(RecordType::SystemClassWithMembers);
    ClassInfo(id, name, members);
}

// Repeats neither names nor types, so the values that follow must match the member order and
// typing of the metadataId record.
void Writer::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(id);
    Int32(metadataId);
}

void Writer::MemberReference(std::int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
}

void Writer::ObjectNull() { Record(RecordType::ObjectNull); }

// Picks the record by size: one null takes 1 byte, 2 to 255 take 2, and more take 5, as 255 is the
// largest count a single byte holds. Zero or a negative count writes nothing.
void Writer::Nulls(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        ObjectNull();
    } else if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void Writer::ObjectString(std::int32_t id, std::string_view text) {
    Record(RecordType::BinaryObjectString);
    Int32(id);
    String(text);
}

void Writer::MemberPrimitiveTyped(PrimitiveType type, std::uint64_t bits) {
    Record(RecordType::MemberPrimitiveTyped);
    Byte(static_cast<std::uint8_t>(type));
    Primitive(type, bits);
}

// Here the element type comes after the count, and the elements that follow have no record bytes
// of their own.
void Writer::ArraySinglePrimitiveHead(std::int32_t id, PrimitiveType type, std::int32_t count) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(id);
    Int32(count);
    Byte(static_cast<std::uint8_t>(type));
}

void Writer::ArraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values) {
    ArraySinglePrimitiveHead(id, PrimitiveType::Int32, static_cast<std::int32_t>(values.size()));
    for (const std::int32_t v : values) Int32(v);
}

void Writer::ArraySinglePrimitive(std::int32_t id, std::span<const float> values) {
    ArraySinglePrimitiveHead(id, PrimitiveType::Single, static_cast<std::int32_t>(values.size()));
    for (const float v : values) Single(v);
}

void Writer::ArraySingleObject(std::int32_t id, std::int32_t length) {
    Record(RecordType::ArraySingleObject);
    Int32(id);
    Int32(length);
}

void Writer::ArraySingleString(std::int32_t id, std::int32_t length) {
    Record(RecordType::ArraySingleString);
    Int32(id);
    Int32(length);
}

// The rank is taken from lengths, one entry per dimension. Lower bounds are written as given, with
// no count, so pass none for the kinds without offsets and one per dimension for the Offset kinds.
void Writer::BinaryArray(std::int32_t id, BinaryArrayType type,
                         std::span<const std::int32_t> lengths,
                         std::span<const std::int32_t> lowerBounds, const TypeInfo& item) {
    Record(RecordType::BinaryArray);
    Int32(id);
    Byte(static_cast<std::uint8_t>(type));
    Int32(static_cast<std::int32_t>(lengths.size()));
    for (const std::int32_t n : lengths) Int32(n);
    for (const std::int32_t b : lowerBounds) Int32(b);
    Byte(static_cast<std::uint8_t>(item.type));
    Additional(item);
}

void Writer::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace engine::nrbf

#pragma once
// The enumerations of Microsoft's binary object-serialization format
// ([MS-NRBF]) and the type descriptions its class and array records carry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::nrbf {

/// RecordTypeEnumeration: the first byte of every record.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

/// BinaryTypeEnumeration: how a member or array element is typed.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// PrimitiveTypeEnumeration.
enum class PrimitiveType : std::uint8_t {
    None = 0,  // not a valid code in a file; marks "no primitive type"
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// BinaryArrayTypeEnumeration.
enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

/// The fixed size in bytes of a primitive value of this type; 0 for the types
/// that have no fixed size (Char is UTF-8, Decimal a string) or are not values.
std::size_t PrimitiveSize(PrimitiveType type);

/// True for a code that names a primitive value type a stream may carry.
bool IsValuePrimitive(std::uint8_t code);

/// Readable names for error messages.
std::string_view Name(RecordType type);
std::string_view Name(PrimitiveType type);

/// The type of a member or of an array's elements: the BinaryTypeEnumeration
/// and its additional information (a primitive type for Primitive and
/// PrimitiveArray, a class name for SystemClass and Class, plus the library id
/// for Class).
struct TypeInfo {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    std::int32_t libraryId = 0;

    /// String, Object, ObjectArray and StringArray carry no additional information.
    static TypeInfo Plain(BinaryType t) { return {t, PrimitiveType::None, {}, 0}; }
    static TypeInfo Class(std::string name, std::int32_t library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), library};
    }
    static TypeInfo Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, 0}; }
    static TypeInfo PrimitiveArray(PrimitiveType p) {
        return {BinaryType::PrimitiveArray, p, {}, 0};
    }
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), 0};
    }
    bool operator==(const TypeInfo&) const = default;
};

/// One member of a class record: its name and type.
struct MemberInfo {
    std::string name;
    TypeInfo type;
    bool operator==(const MemberInfo&) const = default;
};

}  // namespace engine::nrbf

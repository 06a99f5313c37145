/*
 * Parses a serialization stream in one forward pass into a Document, then links it up. Run checks
 * the header and loops over the top-level records; ReadObject picks a method by record type, and
 * values written in place come back to it through ReadValue, so nesting in the stream becomes
 * recursion here. The methods share the cursor pos_, the growing vectors of doc_ and a budget of
 * values. References stay plain ids until Finish resolves them after the end record. Failures are
 * thrown from any depth, and Read turns them into an Error.
 */
#include "engine/nrbf/Reader.h"

#include <algorithm>
#include <unordered_map>

namespace engine::nrbf {
namespace {

/// Thrown inside the reader only; Read turns it into an Error.
struct Failure {
    std::string message;
    std::size_t offset;
};

// Bounds the loops over lengths and lower bounds in ReadBinaryArray: a made-up rank is refused
// before a single length is read for it.
constexpr std::int32_t kMaxRank = 32;
/// The fewest bytes an object record takes: a ClassWithId with no members
/// (type, object id, metadata id).
constexpr std::size_t kSmallestObjectRecord = 9;

}  // namespace

class Reader {
  public:
    Reader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : in_(bytes), limits_(limits) {
        // The budget covers the whole stream, not one array. It is needed because a null run is
        // tiny: an ArraySingleObject header (9 bytes) and one ObjectNullMultiple (5 bytes) can
        // declare a million elements in 14 bytes. Tying the budget to the input size keeps such a
        // stream from claiming memory out of proportion, and the 1024 leaves very small streams
        // some room.
        const std::size_t perByte = limits.valuesPerByte * bytes.size() + 1024;
        valueBudget_ = std::min(perByte, limits.maxValues);
    }

    // Call it once per Reader, since the finished document is moved out. Only libraries, objects
    // and the end record may stand at top level; a reference or a null there is an error, as there
    // is no member or element to put it in.
    Document Run() {
        ReadHeader();
        for (;;) {
            if (pos_ >= in_.size()) Fail("the stream ends without a MessageEnd record", pos_);
            const std::size_t at = pos_;
            const std::uint8_t code = U8();
            switch (static_cast<RecordType>(code)) {
                case RecordType::MessageEnd:
                    // The end record must be the last byte. Anything after it fails the read
                    // rather than being ignored.
                    if (pos_ != in_.size()) {
                        Fail(std::to_string(in_.size() - pos_) +
                                 " bytes follow the MessageEnd record",
                             pos_);
                    }
                    // Has to run before the document leaves: until then ids_ is unsorted,
                    // references have no target and root_ is not set.
                    Finish();
                    return std::move(doc_);
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    break;
                case RecordType::SerializedStreamHeader:
                    Fail("a second SerializedStreamHeader record", at);
                default:
                    if (!IsObjectRecord(code)) Unexpected(code, at, "at top level");
                    ReadObject(static_cast<RecordType>(code), at, false, 0);
                    break;
            }
        }
    }

  private:
    // ---- primitive input -------------------------------------------------------

    [[noreturn]] static void Fail(std::string message, std::size_t offset) {
        throw Failure{std::move(message), offset};
    }

    // Compares n with the bytes left instead of adding it to pos_, so a huge n cannot wrap around.
    // The subtraction relies on pos_ never passing the end, which holds because the cursor moves
    // on only after a check like this one.
    void Need(std::size_t n, const char* what) const {
        if (in_.size() - pos_ < n) {
            Fail(std::string("the stream ends inside ") + what + " (" + std::to_string(n) +
                     " bytes needed, " + std::to_string(in_.size() - pos_) + " left)",
                 pos_);
        }
    }
    std::size_t Remaining() const { return in_.size() - pos_; }

    std::uint8_t U8(const char* what = "a record") {
        Need(1, what);
        return in_[pos_++];
    }
    // Assembles n bytes with the lowest first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 44 + 256 =
    // 300. n may be 8 at most, as a further byte would be shifted out of the 64-bit result.
    std::uint64_t Raw(std::size_t n, const char* what) {
        Need(n, what);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(in_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }
    std::int32_t I32(const char* what) {
        // Narrowed through the unsigned type so that the bit pattern decides the sign: FF FF FF FF
        // becomes -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4, what)));
    }
    /// A count or length: never negative.
    std::int32_t Count(const char* what) {
        // Remembered before the read, so that the error names the offset of the number and not the
        // byte after it. The other methods take their `at` early for the same reason.
        const std::size_t at = pos_;
        const std::int32_t n = I32(what);
        if (n < 0) Fail(std::string("negative ") + what + " " + std::to_string(n), at);
        return n;
    }

    /// LengthPrefixedString: a 7-bit encoded length (1 to 5 bytes) and UTF-8 bytes.
    std::string String(const char* what) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t b = U8(what);
            // The fifth byte supplies bits 28 and up, and only its low three bits may be set, so a
            // length stays below 2^31. The mask also covers the continuation bit, which is what
            // ends this loop after five bytes at the latest.
            if (i == 4 && (b & 0xf8) != 0) Fail(std::string("bad length of ") + what, at);
            // Seven bits a byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= std::uint32_t(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (length > limits_.maxStringLength) {
            Fail(std::string(what) + " of " + std::to_string(length) + " bytes is too long", at);
        }
        // Checked before the string is built, so a false length allocates nothing.
        Need(length, what);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    /// A primitive value of a known type, as a member or array element carries it.
    Value Primitive(PrimitiveType type) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.type = type;
        // Char comes first because its width varies from one to four bytes and is known only from
        // the lead byte. The other types are read by their fixed size, and their raw bits are
        // stored without being interpreted; a type of size 0 cannot be read and fails.
        if (type == PrimitiveType::Char) {
            v.bits = Utf8Char();
        } else if (const std::size_t size = PrimitiveSize(type); size != 0) {
            v.bits = Raw(size, "a primitive value");
        } else {
            Fail(std::string("values of type ") + std::string(Name(type)) + " are not supported",
                 pos_);
        }
        return v;
    }

    // Decodes one UTF-8 character to its code point. The lead byte tells how many continuation
    // bytes follow, each adding six bits: C3 A9 starts with 3 and one byte to come, then gives (3
    // << 6) | 0x29 = 233. A continuation byte in the lead position matches no pattern and fails.
    std::uint32_t Utf8Char() {
        const std::size_t at = pos_;
        const std::uint8_t lead = U8("a Char value");
        int extra = 0;
        std::uint32_t cp = 0;
        if (lead < 0x80) return lead;
        if ((lead & 0xe0) == 0xc0)
            extra = 1, cp = lead & 0x1f;
        else if ((lead & 0xf0) == 0xe0)
            extra = 2, cp = lead & 0x0f;
        else if ((lead & 0xf8) == 0xf0)
            extra = 3, cp = lead & 0x07;
        else
            Fail("bad UTF-8 in a Char value", at);
        for (int i = 0; i < extra; ++i) {
            const std::uint8_t b = U8("a Char value");
            if ((b & 0xc0) != 0x80) Fail("bad UTF-8 in a Char value", at);
            cp = cp << 6 | (b & 0x3f);
        }
        return cp;
    }

    // Validates the byte before the cast, so the rest of the reader can pass the result to
    // PrimitiveSize and Name without another check.
    PrimitiveType PrimitiveCode(const char* what) {
        const std::size_t at = pos_;
        const std::uint8_t code = U8(what);
        if (!IsValuePrimitive(code)) {
            Fail(std::string("bad primitive type code ") + std::to_string(code) + " in " + what,
                 at);
        }
        return static_cast<PrimitiveType>(code);
    }

    // ---- records ---------------------------------------------------------------

    static bool IsObjectRecord(std::uint8_t code) {
        switch (static_cast<RecordType>(code)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    [[noreturn]] static void Unexpected(std::uint8_t code, std::size_t at, const char* where) {
        // Separates codes that name a record type, which are legal but misplaced, from codes that
        // name none; only the former are passed to Name.
        const bool known = code <= 17 || code == 21 || code == 22;
        if (!known) Fail("unknown record type " + std::to_string(code), at);
        Fail(std::string(Name(static_cast<RecordType>(code))) + " record " + where, at);
    }

    // The header takes 17 bytes: the type byte, then four Int32 at offsets 1 (root id), 5 (header
    // id), 9 (major) and 13 (minor). The root id is only stored here, as its object has yet to be
    // read; Finish looks it up.
    void ReadHeader() {
        if (in_.empty()) Fail("the file is empty", 0);
        if (in_[0] != 0) {
            Fail("not a serialization stream (first byte " + std::to_string(in_[0]) +
                     ", expected a SerializedStreamHeader record)",
                 0);
        }
        pos_ = 1;
        doc_.rootId_ = I32("the stream header");
        I32("the stream header");  // header id: -1 from every writer, meaningless to a reader
        const std::size_t at = pos_;
        const std::int32_t major = I32("the stream header");
        const std::int32_t minor = I32("the stream header");
        if (major != 1 || minor != 0) {
            Fail(
                "unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
                at);
        }
    }

    void ReadLibrary() {
        const std::size_t at = pos_;
        Library library;
        library.id = I32("a BinaryLibrary record");
        library.name = String("a library name");
        // FindLibrary returns the first match, so a second library with the same id could never be
        // reached. It is refused instead.
        if (doc_.FindLibrary(library.id)) {
            Fail("library id " + std::to_string(library.id) + " defined twice", at);
        }
        doc_.libraries_.push_back(std::move(library));
    }

    void CheckLibrary(std::int32_t id, std::size_t at) {
        if (!doc_.FindLibrary(id)) {
            Fail("class refers to library id " + std::to_string(id) +
                     ", which no BinaryLibrary record before it defines",
                 at);
        }
    }

    // Reads what follows a type code, which is nothing for the kinds in the default branch. The
    // code itself comes from BinaryTypeCode, because a class record writes the codes of its
    // members apart from these details.
    TypeInfo ReadTypeInfo(BinaryType type) {
        TypeInfo t;
        t.type = type;
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.primitive = PrimitiveCode("a member type");
                break;
            case BinaryType::SystemClass:
                t.className = String("a class name");
                break;
            case BinaryType::Class:
                t.className = String("a class name");
                t.libraryId = I32("a class type");
                // The library may be defined later in the stream, so the id is only noted, with
                // the offset of its four bytes just read. Finish checks the list once every
                // library has been seen.
                classLibraries_.emplace_back(t.libraryId, pos_ - 4);
                break;
            default:
                break;
        }
        return t;
    }

    BinaryType BinaryTypeCode() {
        const std::size_t at = pos_;
        const std::uint8_t code = U8("a member type");
        if (code > 7) Fail("unknown binary type code " + std::to_string(code), at);
        return static_cast<BinaryType>(code);
    }

    // Takes n consecutive slots and returns the position of the first. Reserving the whole block
    // before any element is read keeps a class's members or an array's elements together, because
    // nested objects then place their own blocks behind it. New slots are null values, which the
    // null runs of arrays depend on.
    std::uint32_t ReserveValues(std::size_t n, std::size_t at) {
        if (n > valueBudget_) {
            Fail("the stream declares more values (" + std::to_string(n) +
                     " at once) than its size can hold",
                 at);
        }
        valueBudget_ -= n;
        const auto first = static_cast<std::uint32_t>(doc_.values_.size());
        doc_.values_.resize(doc_.values_.size() + n);
        return first;
    }

    // Stores a copy, so kind, info, first and count must be set before the call; later changes to
    // the caller's object are lost. Ids are appended unsorted here, and a repeated one is noticed
    // by Finish.
    std::uint32_t AddObject(Object object, std::size_t at) {
        if (object.id == 0) Fail("object id 0", at);
        const auto index = static_cast<std::uint32_t>(doc_.objects_.size());
        doc_.objects_.push_back(object);
        doc_.ids_.emplace_back(object.id, index);
        return index;
    }

    /// Reads the record whose type byte (at `at`) has been consumed; returns the
    /// index of the new object.
    std::uint32_t ReadObject(RecordType type, std::size_t at, bool inlined, std::size_t depth) {
        // Each level of inline objects costs several stack frames (ReadObject, ReadClassValues,
        // ReadValue and back), so the limit protects the call stack. Top-level objects start at
        // depth 0.
        if (depth > limits_.maxDepth) {
            Fail("records nested deeper than " + std::to_string(limits_.maxDepth), at);
        }
        Object object;
        object.record = type;
        object.inlined = inlined;
        object.offset = static_cast<std::uint32_t>(at);
        switch (type) {
            case RecordType::ClassWithId: {
                object.id = I32("a ClassWithId record");
                const std::int32_t metadataId = I32("a ClassWithId record");
                // The pairs of a dictionary all name the same metadata.
                if (metadataId != lastMetadataId_ || lastInfo_ == Object::kNone) {
                    auto it = metadata_.find(metadataId);
                    if (it == metadata_.end()) {
                        Fail("ClassWithId refers to metadata id " + std::to_string(metadataId) +
                                 ", which no earlier class record carries",
                             at);
                    }
                    lastMetadataId_ = metadataId;
                    lastInfo_ = it->second;
                }
                // The cached index saves a hash lookup for each object of a long run of one class.
                // lastInfo_ starts as kNone, so the initial lastMetadataId_ of 0 cannot pass for a
                // hit. Only records that carried metadata are in metadata_, so naming the id of
                // another ClassWithId fails.
                object.info = lastInfo_;
                return ReadClassValues(object, at, depth);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(type, object, at, depth);
            case RecordType::BinaryObjectString: {
                object.kind = Object::Kind::String;
                object.id = I32("a BinaryObjectString record");
                std::string text = String("a string value");
                object.count = static_cast<std::uint32_t>(text.size());
                object.first = static_cast<std::uint32_t>(doc_.strings_.size());
                doc_.strings_.push_back(std::move(text));
                return AddObject(object, at);
            }
            case RecordType::ArraySinglePrimitive: {
                object.id = I32("an ArraySinglePrimitive record");
                const std::int32_t length = Count("array length");
                const PrimitiveType element = PrimitiveCode("an ArraySinglePrimitive record");
                return ReadPrimitiveElements(object, element, length, at);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                object.id = I32("an array record");
                const std::int32_t length = Count("array length");
                TypeInfo item;
                item.type =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                return ReadObjectElements(object, item, length, at, depth);
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(object, at, depth);
            default:
                Unexpected(static_cast<std::uint8_t>(type), at, "where an object belongs");
        }
    }

    // Reads the metadata, registers it and then goes on to the values of this first instance. The
    // order is fixed by the stream: name, member names, type codes, type details and, for a class
    // that is not a system class, the library id.
    std::uint32_t ReadClass(RecordType type, Object& object, std::size_t at, std::size_t depth) {
        ClassInfo info;
        info.system = type == RecordType::SystemClassWithMembers ||
                      type == RecordType::SystemClassWithMembersAndTypes;
        info.typed = type == RecordType::SystemClassWithMembersAndTypes ||
                     type == RecordType::ClassWithMembersAndTypes;
        object.id = I32("a class record");
        info.objectId = object.id;
        info.name = String("a class name");
        const std::size_t countAt = pos_;
        const std::int32_t memberCount = Count("member count");
        // Every member name takes at least its one length byte.
        if (static_cast<std::size_t>(memberCount) > Remaining()) {
            Fail("member count " + std::to_string(memberCount) + " exceeds the bytes left",
                 countAt);
        }
        // Grown name by name, so a made-up count allocates no more than the names read.
        for (std::int32_t i = 0; i < memberCount; ++i) {
            info.members.push_back(MemberInfo{String("a member name"), {}});
        }
        if (info.typed) {
            std::vector<BinaryType> types(memberCount);
            // All type codes come first, and only then the details of those that have some. For
            // members of types Primitive, String and Class that is three code bytes, then one
            // primitive code, nothing for the String, and a class name with its library id.
            // Reading both in a single loop would mistake codes for details.
            for (auto& t : types) t = BinaryTypeCode();
            for (std::int32_t i = 0; i < memberCount; ++i) {
                info.members[i].type = ReadTypeInfo(types[i]);
            }
        }
        if (!info.system) {
            const std::size_t libAt = pos_;
            info.libraryId = I32("a class record");
            // Unlike the libraries named by member types, the class's own library has to be
            // defined before this record.
            CheckLibrary(info.libraryId, libAt);
        }
        // Checked here and not left to Finish, because emplace keeps an existing entry: later
        // ClassWithId records would silently get the members of the first class.
        if (metadata_.count(object.id)) {
            Fail("object id " + std::to_string(object.id) + " defined twice", at);
        }
        object.info = static_cast<std::uint32_t>(doc_.classes_.size());
        // Registered before the values are read, so that an object nested in this one, such as the
        // next node of a list, can already name this metadata with a ClassWithId.
        metadata_.emplace(object.id, object.info);
        doc_.classes_.push_back(std::move(info));
        return ReadClassValues(object, at, depth);
    }

    std::uint32_t ReadClassValues(Object& object, std::size_t at, std::size_t depth) {
        object.kind = Object::Kind::Class;
        // Members are read from the class's metadata by index: the vector of
        // classes may grow while nested records are read.
        const std::uint32_t info = object.info;
        const std::size_t memberCount = doc_.classes_[info].members.size();
        object.count = static_cast<std::uint32_t>(memberCount);
        object.first = ReserveValues(memberCount, at);
        // Added before its members, so an object always has a lower index than the objects nested
        // in it, which keeps objects_ in stream order.
        const std::uint32_t index = AddObject(object, at);
        for (std::size_t i = 0; i < memberCount; ++i) {
            const ClassInfo& c = doc_.classes_[info];
            // Copied out: untyped members read as records, and records may add classes.
            const BinaryType type = c.typed ? c.members[i].type.type : BinaryType::Object;
            const PrimitiveType primitive =
                c.typed ? c.members[i].type.primitive : PrimitiveType::None;
            std::int32_t nulls = 0;
            // `false` because each member has exactly one slot: a run of nulls is refused here,
            // and `nulls` stays 0.
            const Value v = ReadValue(type, primitive, depth, false, nulls);
            // The value is stored in a second step, by index. Reading it may add nested objects
            // and make values_ reallocate, which would break a reference or pointer taken
            // beforehand.
            doc_.values_[object.first + i] = v;
        }
        return index;
    }

    // Copies the elements as one block of raw bytes; Document decodes them on access. Three Int32
    // need 3 * 4 = 12 bytes, and that size is compared with the bytes left before anything is
    // copied, so a false length allocates nothing. A length of 0 is valid and adds an empty array.
    std::uint32_t ReadPrimitiveElements(Object& object, PrimitiveType element, std::int32_t length,
                                        std::size_t at) {
        const std::size_t size = PrimitiveSize(element);
        if (size == 0) {
            Fail(std::string("arrays of ") + std::string(Name(element)) + " are not supported", at);
        }
        const std::size_t bytes = static_cast<std::size_t>(length) * size;
        if (bytes > Remaining()) {
            Fail("array of " + std::to_string(length) + " " + std::string(Name(element)) +
                     " needs " + std::to_string(bytes) + " bytes, only " +
                     std::to_string(Remaining()) + " left",
                 at);
        }
        object.kind = Object::Kind::PrimitiveArray;
        object.elementType = element;
        object.count = static_cast<std::uint32_t>(length);
        object.first = static_cast<std::uint32_t>(doc_.bytes_.size());
        doc_.bytes_.insert(doc_.bytes_.end(), in_.begin() + pos_, in_.begin() + pos_ + bytes);
        pos_ += bytes;
        return AddObject(object, at);
    }

    // Fills a block of reserved slots from the records that follow. One record may cover several
    // slots, so the loop moves on by the length of a null run or else by one, and it ends when all
    // slots are accounted for.
    std::uint32_t ReadObjectElements(Object& object, const TypeInfo& item, std::int64_t length,
                                     std::size_t at, std::size_t depth) {
        object.kind = Object::Kind::ObjectArray;
        object.count = static_cast<std::uint32_t>(length);
        object.first = ReserveValues(static_cast<std::size_t>(length), at);
        const std::uint32_t index = AddObject(object, at);
        // The elements of a big array (a dictionary's pairs) are mostly objects
        // of their own: room for them is made once, as far as the bytes left
        // can hold such records, instead of growing record by record.
        const std::size_t fit =
            std::min(static_cast<std::size_t>(length), Remaining() / kSmallestObjectRecord);
        // Only a reservation, which changes no contents. An array that claims 1,000,000 elements
        // with 900 bytes left gets room for 900 / 9 = 100 objects.
        doc_.objects_.reserve(doc_.objects_.size() + fit);
        doc_.ids_.reserve(doc_.ids_.size() + fit);
        for (std::int64_t i = 0; i < length;) {
            std::int32_t nulls = 0;
            const std::size_t elementAt = pos_;
            const Value v = ReadValue(item.type, item.primitive, depth, true, nulls);
            if (nulls > 0) {
                // With 10 elements and i at 7, a run of 3 ends the array exactly, while a run of 4
                // fails. Without the check i would pass the end and part of the run would go
                // unnoticed.
                if (nulls > length - i) {
                    Fail("a run of " + std::to_string(nulls) + " nulls overruns the array",
                         elementAt);
                }
                i += nulls;  // the reserved values are already null
                continue;
            }
            doc_.values_[object.first + i] = v;
            // Done once, after the first element, because its member count is unknown before that
            // and serves as the estimate for the rest.
            if (i == 0 && v.kind == Value::Kind::Inline) ReserveLikeFirst(v, fit);
            ++i;
        }
        return index;
    }

    /// Room for the members of `elements` more objects like the array's first
    /// one, within what the value budget still allows.
    void ReserveLikeFirst(const Value& first, std::size_t elements) {
        const Object& element = doc_.objects_[first.object];
        if (element.kind != Object::Kind::Class) return;
        // For 1000 elements of two members each this asks for 2000 values. It takes nothing from
        // the budget; ReserveValues still charges each object when it is really read.
        const std::size_t members = std::min<std::size_t>(element.count * elements, valueBudget_);
        doc_.values_.reserve(doc_.values_.size() + members);
    }

    std::uint32_t ReadBinaryArray(Object& object, std::size_t at, std::size_t depth) {
        object.id = I32("a BinaryArray record");
        ArrayShape shape;
        const std::size_t typeAt = pos_;
        const std::uint8_t arrayType = U8("a BinaryArray record");
        if (arrayType > 5) Fail("unknown array type " + std::to_string(arrayType), typeAt);
        shape.arrayType = static_cast<BinaryArrayType>(arrayType);
        const std::size_t rankAt = pos_;
        const std::int32_t rank = I32("a BinaryArray record");
        const bool single = shape.arrayType == BinaryArrayType::Single ||
                            shape.arrayType == BinaryArrayType::SingleOffset ||
                            shape.arrayType == BinaryArrayType::Jagged ||
                            shape.arrayType == BinaryArrayType::JaggedOffset;
        // The single and jagged kinds have one dimension by definition, so any other rank is an
        // error for them. Rank 0 is refused for every kind.
        if (rank < 1 || rank > kMaxRank || (single && rank != 1)) {
            Fail("bad array rank " + std::to_string(rank), rankAt);
        }
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = Count("array length");
            shape.lengths.push_back(length);
            // The elements of all dimensions form one flat list: lengths 3 and 4 make 12 elements.
            // The limit is tested after each factor and not at the end, so the product is still
            // within it when the next length is multiplied in. A length of 0 makes the total 0.
            total *= length;
            if (total > static_cast<std::int64_t>(limits_.maxValues)) {
                Fail("array of more than " + std::to_string(limits_.maxValues) + " elements", at);
            }
        }
        const bool offsets = shape.arrayType == BinaryArrayType::SingleOffset ||
                             shape.arrayType == BinaryArrayType::JaggedOffset ||
                             shape.arrayType == BinaryArrayType::RectangularOffset;
        // Lower bounds follow all the lengths as a second list, one for each dimension. They are
        // only recorded and do not affect the element count.
        if (offsets) {
            for (std::int32_t i = 0; i < rank; ++i) {
                shape.lowerBounds.push_back(I32("a BinaryArray record"));
            }
        }
        shape.item = ReadTypeInfo(BinaryTypeCode());
        object.info = static_cast<std::uint32_t>(doc_.shapes_.size());
        // Copied because the shape is moved into shapes_ on the next line, and that vector may
        // also grow while the elements, possibly arrays themselves, are being read.
        const TypeInfo item = shape.item;
        doc_.shapes_.push_back(std::move(shape));
        if (item.type == BinaryType::Primitive) {
            return ReadPrimitiveElements(object, item.primitive, static_cast<std::int32_t>(total),
                                         at);
        }
        return ReadObjectElements(object, item, total, at, depth);
    }

    /// A member value or an array element. In an array, a run of nulls sets
    /// `nulls` to its length instead.
    Value ReadValue(BinaryType type, PrimitiveType primitive, std::size_t depth, bool inArray,
                    std::int32_t& nulls) {
        // A member or element declared as primitive is written bare, without a record type byte,
        // so it must be taken before the loop reads one.
        if (type == BinaryType::Primitive) return Primitive(primitive);
        for (;;) {
            const std::size_t at = pos_;
            const std::uint8_t code = U8("a member value");
            Value v;
            switch (static_cast<RecordType>(code)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    // A library definition may stand in front of a value but is not one itself, so
                    // the loop goes on to the next record.
                    continue;
                case RecordType::MemberReference:
                    v.kind = Value::Kind::Reference;
                    // Only the id is kept, since the object may come later in the stream. The cast
                    // to unsigned keeps a negative id from filling the upper half of `bits` with
                    // ones.
                    v.bits = static_cast<std::uint32_t>(I32("a MemberReference record"));
                    if (v.ReferenceId() == 0) Fail("reference to object id 0", at);
                    references_.push_back(at);
                    return v;
                case RecordType::ObjectNull:
                    return v;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple:
                    // `nulls` tells the caller how many slots to skip. Outside an array there is
                    // just one slot, so a run is refused there.
                    if (!inArray) Unexpected(code, at, "outside an array");
                    nulls = code == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                ? U8("an ObjectNullMultiple256 record")
                                : Count("null count");
                    // The caller takes a count of 0 to mean an ordinary value, so an empty run
                    // would be stored as one null element.
                    if (nulls == 0) Fail("a run of zero nulls", at);
                    return v;
                case RecordType::MemberPrimitiveTyped:
                    return Primitive(PrimitiveCode("a MemberPrimitiveTyped record"));
                default:
                    if (!IsObjectRecord(code)) Unexpected(code, at, "where a value belongs");
                    v.kind = Value::Kind::Inline;
                    v.object = ReadObject(static_cast<RecordType>(code), at, true, depth + 1);
                    return v;
            }
        }
    }

    // ---- after the end record -------------------------------------------------

    void Finish() {
        auto& ids = doc_.ids_;
        // Sorting puts equal ids next to each other for the check below and makes Find usable.
        // Pairs with the same id are ordered by object index, so the offset reported is that of
        // the object added later.
        std::sort(ids.begin(), ids.end());
        for (std::size_t i = 1; i < ids.size(); ++i) {
            if (ids[i].first == ids[i - 1].first) {
                Fail("object id " + std::to_string(ids[i].first) + " defined twice",
                     doc_.objects_[ids[i].second].offset);
            }
        }
        // References were noted before their values were stored; find them by
        // scanning the values, which are few next to the pairs of a save.
        for (Value& v : doc_.values_) {
            if (v.kind != Value::Kind::Reference) continue;
            const Object* target = doc_.Find(v.ReferenceId());
            if (!target) {
                Fail("reference to object id " + std::to_string(v.ReferenceId()) +
                         ", which the stream does not contain",
                     ReferenceOffset(v.ReferenceId()));
            }
            // Turns the pointer back into an index, the form that Document::Target expects.
            // objects_ no longer grows at this point, so both the pointers and the indices hold.
            v.object = static_cast<std::uint32_t>(target - doc_.objects_.data());
        }
        // Every BinaryLibrary record has been read by now, so an id that is still missing is an
        // error.
        for (const auto& [id, at] : classLibraries_) CheckLibrary(id, at);
        const Object* root = doc_.Find(doc_.rootId_);
        // Offset 1 is where the header holds the root id, right after its type byte.
        if (!root) {
            Fail("the root object id " + std::to_string(doc_.rootId_) + " is not in the stream", 1);
        }
        doc_.root_ = static_cast<std::uint32_t>(root - doc_.objects_.data());
    }

    // Walks the noted references from the start and returns the first that holds this id, or 0 if
    // none does. The scan is linear but runs only once, for a read that is about to fail.
    std::size_t ReferenceOffset(std::int32_t id) const {
        for (const std::size_t at : references_) {
            // The id sits one byte into its MemberReference record.
            std::int32_t written = 0;
            for (int i = 0; i < 4; ++i) written |= std::int32_t(in_[at + 1 + i]) << (8 * i);
            if (written == id) return at;
        }
        return 0;
    }

    std::span<const std::uint8_t> in_;
    // Next byte to read. It never exceeds in_.size(), and the differences in Need and Remaining
    // depend on that.
    std::size_t pos_ = 0;
    ReadLimits limits_;
    std::size_t valueBudget_ = 0;
    Document doc_;
    /// Object id of a record that carried class metadata -> its ClassInfo.
    std::unordered_map<std::int32_t, std::uint32_t> metadata_;
    /// The metadata a ClassWithId named last, and its ClassInfo.
    std::int32_t lastMetadataId_ = 0;
    // kNone until the first ClassWithId is read, which marks the cached pair as unset.
    std::uint32_t lastInfo_ = Object::kNone;
    /// Library ids named by member types, checked once every library is known.
    std::vector<std::pair<std::int32_t, std::size_t>> classLibraries_;
    /// Offsets of MemberReference records, for error messages.
    std::vector<std::size_t> references_;
};

// On success `error` is left untouched. On failure the half-built document goes away with the
// Reader and the caller gets nullopt. Running out of memory has no position in the stream, so its
// offset is 0.
std::optional<Document> Read(std::span<const std::uint8_t> bytes, Error& error,
                             const ReadLimits& limits) {
    try {
        return Reader(bytes, limits).Run();
    } catch (const Failure& failure) {
        error = Error{failure.message, failure.offset};
    } catch (const std::bad_alloc&) {
        error = Error{"out of memory", 0};
    }
    return std::nullopt;
}

}  // namespace engine::nrbf

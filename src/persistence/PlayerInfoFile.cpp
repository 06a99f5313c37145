/*
 * Turns a playerDataStore into the bytes of a save and back, and looks after the save file and its
 * backup. Encoding goes through SaveWriter; decoding tries LayoutReader, which mirrors the writer
 * step by step, then falls back to the general parser and SaveReader, which can say what is wrong.
 * Writer and layout reader both take ids from IdSequence and walk a queue of tokens, so their
 * steps must stay in the same order. Reading and writing files share a digest of the last good
 * save and one pending read ahead, both guarded by KnownSaveMutex.
 */
#include "persistence/PlayerInfoFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <future>
#include <limits>
#include <mutex>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/WorkerPool.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace nrbf = engine::nrbf;

namespace {

// [SECTION] Names and metadata the phone's formatter writes

#define MOLTRAX_INT32 \
    "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
// LayoutReader compares these type names byte for byte, so a changed character sends existing
// saves to the general reader. SaveReader itself checks only the record's class name and goes by
// member names for the rest.
constexpr std::string_view kDictionaryClass =
    "System.Collections.Generic.Dictionary`2[[" MOLTRAX_INT32 "],[" MOLTRAX_INT32 "]]";
constexpr std::string_view kPairClass =
    "System.Collections.Generic.KeyValuePair`2[[" MOLTRAX_INT32 "],[" MOLTRAX_INT32 "]]";
constexpr std::string_view kPairArrayClass =
    "System.Collections.Generic.KeyValuePair`2[[" MOLTRAX_INT32 "],[" MOLTRAX_INT32 "]][]";
constexpr std::string_view kListClass = "System.Collections.Generic.List`1[[" MOLTRAX_INT32 "]]";
constexpr std::string_view kComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[[" MOLTRAX_INT32 "]]";
#undef MOLTRAX_INT32

constexpr std::string_view kRecordClass = "playerDataStore";
// Must equal the length of RecordMembers: CheckRecordMembers sizes its array by it and indexes the
// list up to it.
constexpr std::size_t kMemberCount = 19;

using nrbf::MemberInfo;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;

// The member lists below are never destroyed: the menu's read-ahead may still
// be decoding a save on a worker thread while the program exits, after the
// statics made later than the worker pool are gone.

const std::vector<MemberInfo>& RecordMembers() {
    // The order here is the order in which SaveWriter::Write and LayoutReader::Read handle the
    // values, so the three change together. SaveReader goes by the names instead and refuses a
    // record with a name that is missing, unknown or repeated. The static is built once, even if
    // two threads arrive together.
    static const std::vector<MemberInfo>& members = *new const std::vector<MemberInfo>([] {
        const TypeInfo i32 = TypeInfo::Primitive(PrimitiveType::Int32);
        const TypeInfo dict = TypeInfo::SystemClass(std::string(kDictionaryClass));
        return std::vector<MemberInfo>{
            {"gridData", dict},
            {"gridColorData", dict},
            {"MineStoreValue", TypeInfo::PrimitiveArray(PrimitiveType::Int32)},
            {"storeMoney", i32},
            {"fuelCapacityStr", i32},
            {"cargoCapacityStr", i32},
            {"healthCapacityStr", TypeInfo::Primitive(PrimitiveType::Single)},
            {"fuel_UGIndex", i32},
            {"cargo_UGIndex", i32},
            {"drill_UGIndex", i32},
            {"speed_UGIndex", i32},
            {"health_UGIndex", i32},
            {"cooler_UGIndex", i32},
            {"missionList", TypeInfo::SystemClass(std::string(kListClass))},
            {"inventoryItemData", TypeInfo::PrimitiveArray(PrimitiveType::Int32)},
            {"telePos", TypeInfo::PrimitiveArray(PrimitiveType::Single)},
            {"isTeleportUse", i32},
            {"currentMazeNo", i32},
            {"totalOsmiumCollect", i32},
        };
    }());
    return members;
}

/// A dictionary that owns a hash table has four members; one never added to
/// has no KeyValuePairs.
const std::vector<MemberInfo>& DictionaryMembers(bool withPairs) {
    static const std::vector<MemberInfo>& four = *new const std::vector<MemberInfo>{
        {"Version", TypeInfo::Primitive(PrimitiveType::Int32)},
        {"Comparer", TypeInfo::SystemClass(std::string(kComparerClass))},
        {"HashSize", TypeInfo::Primitive(PrimitiveType::Int32)},
        {"KeyValuePairs", TypeInfo::SystemClass(std::string(kPairArrayClass))},
    };
    // Copies the first three entries, which works only while KeyValuePairs stays last in the
    // longer list.
    static const std::vector<MemberInfo>& three =
        *new const std::vector<MemberInfo>(four.begin(), four.begin() + 3);
    return withPairs ? four : three;
}

const std::vector<MemberInfo>& PairMembers() {
    static const std::vector<MemberInfo>& members = *new const std::vector<MemberInfo>{
        {"key", TypeInfo::Primitive(PrimitiveType::Int32)},
        {"value", TypeInfo::Primitive(PrimitiveType::Int32)},
    };
    return members;
}

const std::vector<MemberInfo>& ListMembers() {
    // The array reference comes before the size and the version, and List in both the writer and
    // the layout reader follows that order.
    static const std::vector<MemberInfo>& members = *new const std::vector<MemberInfo>{
        {"_items", TypeInfo::PrimitiveArray(PrimitiveType::Int32)},
        {"_size", TypeInfo::Primitive(PrimitiveType::Int32)},
        {"_version", TypeInfo::Primitive(PrimitiveType::Int32)},
    };
    return members;
}

// [SECTION] Writing

/// The objects of a save besides the root, as the formatter meets them.
enum Token : int {
    // Tokens index ids_ and objectIds_, so they must run from 0 without gaps and kTokenCount must
    // stay last. Their order does not reach the file, since ids come from the order of the
    // lookups.
    kGridData,
    kGridColorData,
    kMineStore,
    kMissionList,
    kInventory,
    kTelePos,
    kComparer,
    kGridPairs,
    kColorPairs,
    kMissionItems,
    kLibrary,
    kRoot,
    kTokenCount
};

/// The formatter's object ids: one counter for objects and libraries. Every
/// lookup of an object takes the next number, unless it is the object looked
/// up just before; a new object keeps the number it took, a known one keeps
/// its id and the number is lost. Value-type elements take the next number,
/// negated, without counting as a lookup.
class IdSequence {
  public:
    // With a mine store and two filled dictionaries, the root takes 1, the library 2 and the
    // referenced members 3 to 8. The first dictionary then takes 9 for the comparer and 10 for its
    // pairs. The second looks the comparer up again, which returns 9 but uses up 11, so its pairs
    // get 12. The mission items get 13 and the first pair -14.
    std::int32_t Lookup(Token token, bool& isNew) {
        isNew = false;
        // Has to come before the counter moves. Two dictionaries without tables look up the
        // comparer twice in a row, and the second lookup must not cost a number.
        if (token == last_) return ids_[token];
        // Taken before the known-object test below, which is how a repeated lookup loses its
        // number.
        const std::int32_t number = next_++;
        last_ = token;
        if (ids_[token] != 0) return ids_[token];
        ids_[token] = number;
        isNew = true;
        return number;
    }
    // Leaves last_ alone, so a pair between two lookups of one object does not make the second one
    // count.
    std::int32_t ValueTypeId() { return -(next_++); }

  private:
    std::int32_t next_ = 1;
    // Matches no token, so the first lookup takes a number.
    int last_ = -1;
    // Zero means not seen yet; numbers handed out start at 1.
    std::array<std::int32_t, kTokenCount> ids_{};
};

// Writes one record once: the ids, the queue and the remembered metadata all carry over from call
// to call, so a second save needs a new writer. The record and the output vector are held by
// reference and must outlive it.
class SaveWriter {
  public:
    SaveWriter(const playerDataStore& record, std::vector<std::uint8_t>& out)
        : r_(record), w_(out) {}

    void Write() {
        bool isNew = false;
        // The root is looked up before the library, which gives them 1 and 2, though the library
        // record is written ahead of the root's class record.
        const std::int32_t rootId = ids_.Lookup(kRoot, isNew);
        w_.Header(rootId);
        const std::int32_t libraryId = ids_.Lookup(kLibrary, isNew);
        w_.Library(libraryId, kPlayerInfoLibrary);
        w_.ClassWithMembersAndTypes(rootId, kRecordClass, RecordMembers(), libraryId);
        Reference(kGridData);
        Reference(kGridColorData);
        // A null store is written in place and takes no number, so the ids after it move down by
        // one: the mission list gets 5 instead of 6.
        if (r_.MineStoreValue)
            Reference(kMineStore);
        else
            w_.ObjectNull();
        w_.Int32(r_.storeMoney);
        w_.Int32(r_.fuelCapacityStr);
        w_.Int32(r_.cargoCapacityStr);
        w_.Single(r_.healthCapacityStr);
        w_.Int32(r_.fuel_UGIndex);
        w_.Int32(r_.cargo_UGIndex);
        w_.Int32(r_.drill_UGIndex);
        w_.Int32(r_.speed_UGIndex);
        w_.Int32(r_.health_UGIndex);
        w_.Int32(r_.cooler_UGIndex);
        Reference(kMissionList);
        Reference(kInventory);
        Reference(kTelePos);
        w_.Int32(r_.isTeleportUse);
        w_.Int32(r_.currentMazeNo);
        w_.Int32(r_.totalOsmiumCollect);
        // Breadth first: every object after the root in the order of its first reference.
        for (std::size_t i = 0; i < queue_.size(); ++i) WriteObject(queue_[i]);
        // Reached when the queue has run dry, which includes the objects that were added while it
        // was being walked.
        w_.MessageEnd();
    }

  private:
    // Writes only the reference. The object's body follows later from the queue, once, however
    // many references point at it.
    void Reference(Token token) {
        bool isNew = false;
        const std::int32_t id = ids_.Lookup(token, isNew);
        if (isNew) {
            // May run while Write is walking queue_. That loop goes by index because an append can
            // move the vector's storage and would break an iterator.
            queue_.push_back(token);
            objectIds_[token] = id;
        }
        w_.MemberReference(id);
    }

    void WriteObject(Token token) {
        // Read from the stored ids, because another Lookup would use up a number and shift the ids
        // after it.
        const std::int32_t id = objectIds_[token];
        switch (token) {
            case kGridData:
                return Dictionary(id, r_.gridData, kGridPairs);
            case kGridColorData:
                return Dictionary(id, r_.gridColorData, kColorPairs);
            case kMineStore:
                // The optional holds a value here, since Write queues this token only when it
                // does.
                return w_.ArraySinglePrimitive(id, std::span(*r_.MineStoreValue));
            case kMissionList:
                return List(id);
            case kInventory:
                return w_.ArraySinglePrimitive(id, std::span(r_.inventoryItemData));
            case kTelePos:
                return w_.ArraySinglePrimitive(id, std::span(r_.telePos));
            case kComparer:
                return w_.SystemClassWithMembersAndTypes(id, kComparerClass, {});
            case kGridPairs:
                return Pairs(id, r_.gridData);
            case kColorPairs:
                return Pairs(id, r_.gridColorData);
            case kMissionItems:
                return MissionItems(id);
            // The root and the library are written by Write itself and do not enter the queue.
            default:
                return;
        }
    }

    static std::int32_t HashSize(const IntDictionary& d) {
        // A hand-filled dictionary may carry pairs but no table size: give it
        // the size that adding its pairs would have grown.
        if (d.hashSize == 0 && !d.pairs.empty()) return IntDictionary::TableSizeAfterAdds(d.size());
        return d.hashSize;
    }

    void Dictionary(std::int32_t id, const IntDictionary& d, Token pairs) {
        const std::int32_t hashSize = HashSize(d);
        // A size of 0 selects the three-member form. The pairs are then not referenced, so they
        // are not queued and no array is written for them.
        const bool withPairs = hashSize != 0;
        const auto& members = DictionaryMembers(withPairs);
        // The formatter reuses the last dictionary metadata it wrote when the
        // members are the same, and writes a new full record otherwise.
        if (dictionaryMetaId_ != 0 && dictionaryMetaPairs_ == withPairs) {
            // The short form holds only the object's id and the id of the record whose metadata it
            // reuses.
            w_.ClassWithId(id, dictionaryMetaId_);
        } else {
            w_.SystemClassWithMembersAndTypes(id, kDictionaryClass, members);
            // Only the latest shape is remembered, so a filled dictionary followed by one without
            // a table gives two full records.
            dictionaryMetaId_ = id;
            dictionaryMetaPairs_ = withPairs;
        }
        w_.Int32(d.version);
        // Version, comparer, size and pairs follow the order of DictionaryMembers, and the two
        // references take their ids in that order too.
        Reference(kComparer);
        w_.Int32(hashSize);
        if (withPairs) Reference(pairs);
    }

    void Pairs(std::int32_t id, const IntDictionary& d) {
        const std::array<std::int32_t, 1> lengths = {static_cast<std::int32_t>(d.size())};
        w_.BinaryArray(id, nrbf::BinaryArrayType::Single, lengths, {}, pairType_);
        for (const auto& [key, value] : d.pairs) {
            // Each pair uses up a number, even when the short form below is written.
            const std::int32_t pairId = ids_.ValueTypeId();
            // Shared by both dictionaries: if the first one has pairs, the second starts with the
            // short form straight away. Zero can mean none because pair ids are negative.
            if (pairMetaId_ == 0) {
                w_.SystemClassWithMembersAndTypes(pairId, kPairClass, PairMembers());
                pairMetaId_ = pairId;
            } else {
                w_.ClassWithId(pairId, pairMetaId_);
            }
            w_.Int32(key);
            w_.Int32(value);
        }
    }

    void List(std::int32_t id) {
        w_.SystemClassWithMembersAndTypes(id, kListClass, ListMembers());
        // Queues the backing array, which MissionItems writes later; the size and the version stay
        // inline in the list's own record.
        Reference(kMissionItems);
        w_.Int32(static_cast<std::int32_t>(r_.missionList.items.size()));
        w_.Int32(r_.missionList.version);
    }

    void MissionItems(std::int32_t id) {
        const auto& items = r_.missionList.items;
        // A list filled by hand may hold more entries than its capacity says, and the array must
        // still have room for them all.
        const std::int32_t length =
            std::max(r_.missionList.capacity, static_cast<std::int32_t>(items.size()));
        w_.ArraySinglePrimitiveHead(id, PrimitiveType::Int32, length);
        for (const std::int32_t v : items) w_.Int32(v);
        // Five entries with a capacity of 8 are written as five values and three zeros.
        for (std::int32_t i = static_cast<std::int32_t>(items.size()); i < length; ++i) w_.Int32(0);
    }

    const playerDataStore& r_;
    nrbf::Writer w_;
    IdSequence ids_;
    // Objects in the order of their first reference, which is the order of their bodies in the
    // file.
    std::vector<Token> queue_;
    // The id each queued object got at its first reference, kept until its body is written.
    std::array<std::int32_t, kTokenCount> objectIds_{};
    // Id of the last full dictionary record, or 0 before there is one; dictionaryMetaPairs_ tells
    // whether it had the KeyValuePairs member.
    std::int32_t dictionaryMetaId_ = 0;
    bool dictionaryMetaPairs_ = false;
    // Id of the pair that carried the pair metadata, or 0 while no pair has been written.
    std::int32_t pairMetaId_ = 0;
    const TypeInfo pairType_ = TypeInfo::SystemClass(std::string(kPairClass));
};

// Used only to reserve memory, so that the output vector need not grow while a save is written.
// With 100 pairs, a mine store of 10 and a mission capacity of 16 it gives 4096 + 1700 + 104 + 512
// = 6412 bytes.
std::size_t EncodedSizeBound(const playerDataStore& r) {
    const std::size_t pairs = r.gridData.size() + r.gridColorData.size();
    const std::size_t ints =
        (r.MineStoreValue ? r.MineStoreValue->size() : 0) +
        std::max<std::size_t>(r.missionList.capacity, r.missionList.items.size());
    // Metadata of every record is under 4 KiB; each pair after the first is 17 bytes.
    return 4096 + 17 * pairs + 4 * ints + 512;
}

}  // namespace

std::vector<std::uint8_t> EncodePlayerInfo(const playerDataStore& record) {
    std::vector<std::uint8_t> out;
    out.reserve(EncodedSizeBound(record));
    SaveWriter(record, out).Write();
    return out;
}

// [SECTION] Reading the writer's own layout

namespace {

/// Reads a save laid out exactly as SaveWriter (and so the phone) writes it, in
/// one pass from the bytes straight into the record: each record is checked
/// against the bytes the writer makes for it, the ids against the formatter's
/// sequence, and the pairs go into dictionaries sized from their arrays'
/// lengths before the first is read. Nothing is allocated per pair. At the
/// first byte that differs from that layout it gives up (nullopt), and the
/// general reader decides what the file holds and what is wrong with it.
class LayoutReader {
  public:
    // Keeps a view of the bytes, not a copy, so they must stay alive until Read returns. Like the
    // writer, a reader serves one save.
    explicit LayoutReader(std::span<const std::uint8_t> in) : in_(in) {}

    std::optional<playerDataStore> Read() {
        bool isNew = false;
        // The lookups from here on match SaveWriter::Write one for one. A skipped or extra one
        // would shift the expected ids and turn every good save away.
        const std::int32_t rootId = ids_.Lookup(kRoot, isNew);
        if (!Expect([&](nrbf::Writer& w) { w.Header(rootId); })) return std::nullopt;
        const std::int32_t libraryId = ids_.Lookup(kLibrary, isNew);
        if (!Expect([&](nrbf::Writer& w) {
                w.Library(libraryId, kPlayerInfoLibrary);
                w.ClassWithMembersAndTypes(rootId, kRecordClass, RecordMembers(), libraryId);
            })) {
            return std::nullopt;
        }
        bool ok = Reference(kGridData) && Reference(kGridColorData);
        // The byte is looked at before Reference is called, because Reference takes an id even
        // when it then fails, and a null store must not take one.
        if (ok && Peek() == static_cast<std::uint8_t>(nrbf::RecordType::ObjectNull)) {
            ++pos_;
        } else {
            ok = ok && Reference(kMineStore);
            // Gives Int32Array a vector to fill when the queue reaches the mine store.
            r_.MineStoreValue.emplace();
        }
        // The chain stops at the first value that cannot be read, and the queue below is then not
        // walked.
        ok = ok && I32(r_.storeMoney) && I32(r_.fuelCapacityStr) && I32(r_.cargoCapacityStr) &&
             F32(r_.healthCapacityStr) && I32(r_.fuel_UGIndex) && I32(r_.cargo_UGIndex) &&
             I32(r_.drill_UGIndex) && I32(r_.speed_UGIndex) && I32(r_.health_UGIndex) &&
             I32(r_.cooler_UGIndex) && Reference(kMissionList) && Reference(kInventory) &&
             Reference(kTelePos) && I32(r_.isTeleportUse) && I32(r_.currentMazeNo) &&
             I32(r_.totalOsmiumCollect);
        // By index, since reading a dictionary or the list appends to the queue.
        for (std::size_t i = 0; ok && i < queue_.size(); ++i) ok = ReadObject(queue_[i]);
        // The end record must also be the last byte: anything after it sends the file to the
        // general reader.
        if (!ok || Peek() != static_cast<std::uint8_t>(nrbf::RecordType::MessageEnd) ||
            pos_ + 1 != in_.size()) {
            return std::nullopt;
        }
        // Moved by hand, because a member, unlike a local variable, is not moved by a plain
        // return.
        return std::move(r_);
    }

  private:
    /// Whether the next bytes are what `write` writes.
    template <typename Write>
    bool Expect(Write write) {
        // Clearing keeps the storage, so the many small checks reuse one buffer. The expected
        // bytes come from the same nrbf::Writer that SaveWriter uses, so the format is not
        // described a second time here.
        scratch_.clear();
        nrbf::Writer w(scratch_);
        write(w);
        // The length is tested first so that the comparison stays inside the input. On a mismatch
        // pos_ has not moved, which lets Dictionary try one form after another.
        if (Remaining() < scratch_.size() ||
            std::memcmp(in_.data() + pos_, scratch_.data(), scratch_.size()) != 0) {
            return false;
        }
        pos_ += scratch_.size();
        return true;
    }
    // Past the end it gives 0xff, which is none of the record types it is compared with, so
    // callers need no test of their own for the end.
    std::uint8_t Peek() const { return pos_ < in_.size() ? in_[pos_] : 0xff; }
    // Cannot wrap around, because pos_ never goes beyond the end of the input.
    std::size_t Remaining() const { return in_.size() - pos_; }
    /// A count `offset` bytes into the next record, not consumed.
    bool LengthAt(std::size_t offset, std::int32_t& length) {
        // With these bytes present the I32 below cannot fail, so its result needs no test.
        if (Remaining() < offset + 4) return false;
        const std::size_t at = pos_;
        pos_ += offset;
        I32(length);
        pos_ = at;
        // Refuses a negative count here, because callers cast it to size_t, where -1 would become
        // enormous.
        return length >= 0;
    }
    // Puts the little-endian bytes together one by one, so neither the alignment of p nor the byte
    // order of the machine matters. The shifts are done unsigned, as the top byte may reach the
    // sign bit.
    static std::int32_t Load(const std::uint8_t* p) {
        return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                         std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
    }
    bool I32(std::int32_t& v) {
        if (Remaining() < 4) return false;
        v = Load(in_.data() + pos_);
        pos_ += 4;
        return true;
    }
    bool F32(float& v) {
        std::int32_t bits = 0;
        if (!I32(bits)) return false;
        // Keeps the bit pattern as stored, with no numeric conversion.
        v = std::bit_cast<float>(bits);
        return true;
    }
    bool ExpectI32(std::int32_t v) {
        std::int32_t read = 0;
        return I32(read) && read == v;
    }
    bool ExpectByte(nrbf::RecordType type) {
        if (Peek() != static_cast<std::uint8_t>(type)) return false;
        ++pos_;
        return true;
    }

    // The counterpart of SaveWriter::Reference: it takes the id the writer would have taken,
    // queues a new object in the same way, and then demands exactly that id from the file.
    bool Reference(Token token) {
        bool isNew = false;
        const std::int32_t id = ids_.Lookup(token, isNew);
        if (isNew) {
            queue_.push_back(token);
            objectIds_[token] = id;
        }
        return ExpectByte(nrbf::RecordType::MemberReference) && ExpectI32(id);
    }

    bool ReadObject(Token token) {
        const std::int32_t id = objectIds_[token];
        switch (token) {
            case kGridData:
                return Dictionary(id, r_.gridData, kGridPairs);
            case kGridColorData:
                return Dictionary(id, r_.gridColorData, kColorPairs);
            case kMineStore:
                // The optional was filled by Read in the same branch that queued this token.
                return Int32Array(id, *r_.MineStoreValue);
            case kMissionList:
                return List(id);
            case kInventory:
                return FixedArray(id, PrimitiveType::Int32, r_.inventoryItemData);
            case kTelePos:
                return FixedArray(id, PrimitiveType::Single, r_.telePos);
            case kComparer:
                return Expect([&](nrbf::Writer& w) {
                    w.SystemClassWithMembersAndTypes(id, kComparerClass, {});
                });
            case kGridPairs:
                return Pairs(id, r_.gridData);
            case kColorPairs:
                return Pairs(id, r_.gridColorData);
            case kMissionItems:
                return MissionItems(id);
            default:
                return false;
        }
    }

    bool Dictionary(std::int32_t id, IntDictionary& d, Token pairs) {
        bool withPairs = false;
        // The short form is possible only after a full record. If it does not match, Expect has
        // consumed nothing and the full forms are tried at the same place.
        if (dictionaryMetaId_ != 0 &&
            Expect([&](nrbf::Writer& w) { w.ClassWithId(id, dictionaryMetaId_); })) {
            withPairs = dictionaryMetaPairs_;
        } else {
            // A new full record: with the pairs' member or without.
            withPairs = Expect([&](nrbf::Writer& w) {
                w.SystemClassWithMembersAndTypes(id, kDictionaryClass, DictionaryMembers(true));
            });
            // The two full forms differ in their member lists, so at most one of them can match
            // the bytes.
            if (!withPairs && !Expect([&](nrbf::Writer& w) {
                    w.SystemClassWithMembersAndTypes(id, kDictionaryClass,
                                                     DictionaryMembers(false));
                })) {
                return false;
            }
            // Remembered as the writer does, so that the next dictionary is checked against the
            // right id and shape.
            dictionaryMetaId_ = id;
            dictionaryMetaPairs_ = withPairs;
        }
        if (!I32(d.version) || !Reference(kComparer) || !I32(d.hashSize)) return false;
        // A table size above 0 and the KeyValuePairs member must come together; a file with one
        // but not the other goes to the general reader.
        if (withPairs != (d.hashSize > 0)) return false;
        return !withPairs || Reference(pairs);
    }

    bool Pairs(std::int32_t id, IntDictionary& d) {
        // The length is read ahead of the head's check, to size the dictionary.
        constexpr std::size_t kLengthAt = 1 + 4 + 1 + 4;
        // A type byte and two 4-byte ids make 9, and the key and value add 8.
        constexpr std::size_t kSmallestPair = 9 + 8;
        std::int32_t length = 0;
        // The count is weighed against the bytes left before anything is sized by it. With 170
        // bytes left, a count above 10 is refused without allocating for it.
        if (!LengthAt(kLengthAt, length) ||
            static_cast<std::size_t>(length) > Remaining() / kSmallestPair) {
            return false;
        }
        const std::array<std::int32_t, 1> lengths = {length};
        // LengthAt has not moved pos_, so the whole head is compared here, with the length just
        // read put into the expected bytes.
        if (!Expect([&](nrbf::Writer& w) {
                w.BinaryArray(id, nrbf::BinaryArrayType::Single, lengths, {}, pairType_);
            })) {
            return false;
        }
        d.pairs.resize(static_cast<std::size_t>(length));
        std::size_t i = 0;
        // If the first dictionary's array is empty this stays 0, and the second dictionary's first
        // pair carries the metadata instead.
        if (pairMetaId_ == 0 && !d.pairs.empty()) {
            // The first pair of the file carries the pairs' metadata.
            const std::int32_t pairId = ids_.ValueTypeId();
            if (!Expect([&](nrbf::Writer& w) {
                    w.SystemClassWithMembersAndTypes(pairId, kPairClass, PairMembers());
                }) ||
                !I32(d.pairs[0].first) || !I32(d.pairs[0].second)) {
                return false;
            }
            pairMetaId_ = pairId;
            i = 1;
        }
        // Every other pair is a ClassWithId of the same size: the bytes left
        // are checked once for all of them.
        if (Remaining() / kSmallestPair < d.pairs.size() - i) return false;
        // The loop reads through a raw pointer with no test per pair, relying on the check just
        // made that every remaining pair fits.
        const std::uint8_t* p = in_.data() + pos_;
        for (; i < d.pairs.size(); ++i, p += kSmallestPair) {
            // Within a pair the type is at 0, its id at 1, the metadata id at 5, the key at 9 and
            // the value at 13. The ids must fall by one each time, so after -14 comes -15.
            if (p[0] != static_cast<std::uint8_t>(nrbf::RecordType::ClassWithId) ||
                Load(p + 1) != ids_.ValueTypeId() || Load(p + 5) != pairMetaId_) {
                return false;
            }
            auto& [key, value] = d.pairs[i];
            key = Load(p + 9);
            value = Load(p + 13);
            // Saves keep their keys ascending; the general reader checks other orders.
            if (i > 0 && key <= d.pairs[i - 1].first) return false;
        }
        // The position catches up once, after the last pair; a failure inside the loop abandons
        // the whole read, so the old value does no harm there.
        pos_ = static_cast<std::size_t>(p - in_.data());
        return true;
    }

    bool Int32Array(std::int32_t id, std::vector<std::int32_t>& out) {
        // The length is read ahead of the head's check, to size the vector.
        constexpr std::size_t kLengthAt = 1 + 4;
        std::int32_t length = 0;
        // The order of the tests matters: LengthAt fills in the length, the second test bounds it
        // before the resize, and Expect then uses it to check the head.
        if (!LengthAt(kLengthAt, length) || static_cast<std::size_t>(length) > Remaining() / 4 ||
            !Expect([&](nrbf::Writer& w) {
                w.ArraySinglePrimitiveHead(id, PrimitiveType::Int32, length);
            })) {
            return false;
        }
        out.resize(static_cast<std::size_t>(length));
        for (std::int32_t& v : out) I32(v);
        return true;
    }

    template <typename T, std::size_t N>
    bool FixedArray(std::int32_t id, PrimitiveType type, std::array<T, N>& out) {
        // The array's own size goes into the expected head, so an array of another length fails
        // here before any element is read.
        if (!Expect([&](nrbf::Writer& w) {
                w.ArraySinglePrimitiveHead(id, type, static_cast<std::int32_t>(out.size()));
            })) {
            return false;
        }
        for (T& v : out) {
            // Chosen at compile time, because I32 cannot take a float and F32 cannot take an int.
            if constexpr (std::is_same_v<T, float>) {
                if (!F32(v)) return false;
            } else if (!I32(v)) {
                return false;
            }
        }
        return true;
    }

    bool List(std::int32_t id) {
        std::int32_t size = 0;
        if (!Expect([&](nrbf::Writer& w) {
                w.SystemClassWithMembersAndTypes(id, kListClass, ListMembers());
            }) ||
            !Reference(kMissionItems) || !I32(size) || !I32(r_.missionList.version) || size < 0) {
            return false;
        }
        // Kept for MissionItems: the list gives its size in its own record, while its backing
        // array comes up later in the queue.
        listSize_ = size;
        return true;
    }

    bool MissionItems(std::int32_t id) {
        IntList& list = r_.missionList;
        // Reads the whole backing array into the entries first; the unused slots are cut off
        // below.
        if (!Int32Array(id, list.items)) return false;
        const auto size = static_cast<std::size_t>(listSize_);
        if (size > list.items.size()) return false;
        // The writer fills the backing array past the entries with zeros.
        if (std::any_of(list.items.begin() + static_cast<std::ptrdiff_t>(size), list.items.end(),
                        [](std::int32_t v) { return v != 0; })) {
            return false;
        }
        // Taken before the resize, while items still has the array's full length. An array of 8
        // with a size of 5 needs three zeros at the end and leaves capacity 8 and five entries.
        list.capacity = static_cast<std::int32_t>(list.items.size());
        list.items.resize(size);
        return true;
    }

    std::span<const std::uint8_t> in_;
    // The next byte to read.
    std::size_t pos_ = 0;
    std::vector<std::uint8_t> scratch_;
    playerDataStore r_;
    IdSequence ids_;
    std::vector<Token> queue_;
    std::array<std::int32_t, kTokenCount> objectIds_{};
    std::int32_t dictionaryMetaId_ = 0;
    bool dictionaryMetaPairs_ = false;
    std::int32_t pairMetaId_ = 0;
    // Set by List and used by MissionItems; the queue order guarantees that List runs first.
    std::int32_t listSize_ = 0;
    const TypeInfo pairType_ = TypeInfo::SystemClass(std::string(kPairClass));
};

}  // namespace

// [SECTION] Reading

namespace {

using nrbf::Document;
using nrbf::Object;
using nrbf::Value;

// Thrown by SaveReader::Fail and caught in DecodePlayerInfo, so it does not leave the decoder. The
// offset is that of the object at fault.
struct Problem {
    std::string message;
    std::size_t offset;
};

// Builds the record from a parsed document by member name, so the order of the members and the
// numbering of the objects do not matter here as they do to LayoutReader. The first thing that
// does not fit ends the read with a Problem. It keeps a reference to the document, which must
// outlive it.
class SaveReader {
  public:
    explicit SaveReader(const Document& doc) : doc_(doc) {}

    playerDataStore Read() {
        const Object& root = doc_.Root();
        // The kind is tested first, so ClassOf is asked only about an object that is a class.
        if (root.kind != Object::Kind::Class || doc_.ClassOf(root).name != kRecordClass) {
            Fail("the file holds no playerDataStore record (its root is " + Describe(root) + ")",
                 root);
        }
        // Done before any value is read, so a record with the wrong set of members is reported as
        // such.
        CheckRecordMembers(root);
        playerDataStore r;
        r.gridData = Dictionary(Member(root, "gridData"), "gridData", root);
        r.gridColorData = Dictionary(Member(root, "gridColorData"), "gridColorData", root);
        const Value& mine = Member(root, "MineStoreValue");
        // A null leaves the optional empty, and EncodePlayerInfo will write a null again.
        if (!mine.IsNull()) r.MineStoreValue = Int32Array(mine, "MineStoreValue", root);
        r.storeMoney = Int32(root, "storeMoney");
        r.fuelCapacityStr = Int32(root, "fuelCapacityStr");
        r.cargoCapacityStr = Int32(root, "cargoCapacityStr");
        const Value& health = Member(root, "healthCapacityStr");
        if (!health.Is(PrimitiveType::Single)) {
            Fail("healthCapacityStr is " + Describe(health) + ", expected a Single", root);
        }
        r.healthCapacityStr = health.AsSingle();
        r.fuel_UGIndex = Int32(root, "fuel_UGIndex");
        r.cargo_UGIndex = Int32(root, "cargo_UGIndex");
        r.drill_UGIndex = Int32(root, "drill_UGIndex");
        r.speed_UGIndex = Int32(root, "speed_UGIndex");
        r.health_UGIndex = Int32(root, "health_UGIndex");
        r.cooler_UGIndex = Int32(root, "cooler_UGIndex");
        r.missionList = List(Member(root, "missionList"), root);
        const std::vector<std::int32_t> inventory =
            Int32Array(Member(root, "inventoryItemData"), "inventoryItemData", root);
        // Must come before the copy, which writes as many values as the file holds into an array
        // of fixed size. The number in the message is plain text and has to follow that size.
        if (inventory.size() != r.inventoryItemData.size()) {
            Fail("inventoryItemData has " + std::to_string(inventory.size()) +
                     " entries, expected 7",
                 Target(Member(root, "inventoryItemData"), "inventoryItemData", root));
        }
        std::copy(inventory.begin(), inventory.end(), r.inventoryItemData.begin());
        // Checked here because the shared helper Int32Array takes only Int32 elements.
        const Object& tele = Target(Member(root, "telePos"), "telePos", root);
        if (tele.kind != Object::Kind::PrimitiveArray ||
            tele.elementType != PrimitiveType::Single || !IsPlainArray(tele)) {
            Fail("telePos is " + Describe(tele) + ", expected an array of Single", tele);
        }
        if (tele.count != r.telePos.size()) {
            Fail("telePos has " + std::to_string(tele.count) + " entries, expected 3", tele);
        }
        for (std::size_t i = 0; i < r.telePos.size(); ++i) r.telePos[i] = doc_.SingleAt(tele, i);
        r.isTeleportUse = Int32(root, "isTeleportUse");
        r.currentMazeNo = Int32(root, "currentMazeNo");
        r.totalOsmiumCollect = Int32(root, "totalOsmiumCollect");
        return r;
    }

  private:
    // Marked noreturn so that callers can use a value right after the test that refused the bad
    // case.
    [[noreturn]] static void Fail(std::string message, const Object& where) {
        throw Problem{std::move(message), where.offset};
    }

    std::string Describe(const Object& o) const {
        switch (o.kind) {
            case Object::Kind::Class:
                return "an object of class " + doc_.ClassOf(o).name;
            case Object::Kind::PrimitiveArray:
                return "an array of " + std::string(nrbf::Name(o.elementType));
            case Object::Kind::ObjectArray:
                return "an array of objects";
            case Object::Kind::String:
                return "a string";
        }
        return "an object";
    }
    static std::string Describe(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
                return "null";
            case Value::Kind::Primitive:
                return "a " + std::string(nrbf::Name(v.type));
            default:
                return "an object";
        }
    }

    void CheckRecordMembers(const Object& root) const {
        const auto& expected = RecordMembers();
        // One flag for each entry of RecordMembers, at the same index.
        std::array<bool, kMemberCount> seen{};
        for (const auto& member : doc_.ClassOf(root).members) {
            auto it = std::find_if(expected.begin(), expected.end(),
                                   [&](const MemberInfo& m) { return m.name == member.name; });
            if (it == expected.end()) {
                Fail("playerDataStore has an unknown member '" + member.name + "'", root);
            }
            const auto i = static_cast<std::size_t>(it - expected.begin());
            // Without this test a member given twice would pass, since the flags alone show only
            // that it was there.
            if (seen[i]) Fail("playerDataStore has member '" + member.name + "' twice", root);
            seen[i] = true;
        }
        // The loop above catches unknown and repeated names, so a flag still unset here is a
        // missing member. Together they demand exactly the expected set, in any order.
        for (std::size_t i = 0; i < kMemberCount; ++i) {
            if (!seen[i]) Fail("playerDataStore has no member '" + expected[i].name + "'", root);
        }
    }

    const Value& Member(const Object& object, std::string_view name) const {
        const Value* v = doc_.Member(object, name);
        if (!v) Fail(Describe(object) + " has no member '" + std::string(name) + "'", object);
        return *v;
    }

    std::int32_t Int32(const Object& object, std::string_view name) const {
        const Value& v = Member(object, name);
        // The type has to match exactly; another number type is refused, not converted.
        if (!v.Is(PrimitiveType::Int32)) {
            Fail(std::string(name) + " is " + Describe(v) + ", expected an Int32", object);
        }
        return v.AsInt32();
    }

    /// The object a member refers to; null and primitives are refused.
    const Object& Target(const Value& v, std::string_view what, const Object& owner) const {
        const Object* target = doc_.Target(v);
        if (!target) Fail(std::string(what) + " is " + Describe(v) + ", expected an object", owner);
        return *target;
    }

    /// A one-dimensional array indexed from 0.
    bool IsPlainArray(const Object& array) const {
        const nrbf::ArrayShape* shape = doc_.Shape(array);
        // An array that has no shape passes as plain. One with a shape must be of the Single type
        // with one length, so offset and rectangular arrays are refused.
        return !shape ||
               (shape->arrayType == nrbf::BinaryArrayType::Single && shape->lengths.size() == 1);
    }

    std::vector<std::int32_t> Int32Array(const Value& v, std::string_view what,
                                         const Object& owner) const {
        const Object& array = Target(v, what, owner);
        // A null or primitive was already refused by Target, and the element type is looked at
        // only once the object is known to be a primitive array.
        if (array.kind != Object::Kind::PrimitiveArray ||
            array.elementType != PrimitiveType::Int32 || !IsPlainArray(array)) {
            Fail(std::string(what) + " is " + Describe(array) + ", expected an array of Int32",
                 array);
        }
        std::vector<std::int32_t> out(array.count);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = doc_.Int32At(array, i);
        return out;
    }

    IntDictionary Dictionary(const Value& v, std::string_view what, const Object& owner) {
        const Object& dict = Target(v, what, owner);
        if (dict.kind != Object::Kind::Class) {
            Fail(std::string(what) + " is " + Describe(dict) + ", expected a dictionary", dict);
        }
        const std::string name(what);
        IntDictionary d;
        d.version = Int32(dict, "Version");
        d.hashSize = Int32(dict, "HashSize");
        // Called for its check alone: the comparer must be there, but its value is not used.
        Member(dict, "Comparer");
        if (d.hashSize < 0) Fail(name + " has a negative HashSize", dict);
        // Asks the document directly, because SaveReader::Member would refuse the absence that is
        // allowed here.
        const Value* pairsValue = doc_.Member(dict, "KeyValuePairs");
        if (!pairsValue) {
            // Only a dictionary that never had a table leaves its pairs out.
            if (d.hashSize != 0) Fail(name + " has a HashSize but no KeyValuePairs", dict);
            return d;
        }
        const Object& pairs = Target(*pairsValue, name + ".KeyValuePairs", dict);
        if (pairs.kind != Object::Kind::ObjectArray || !IsPlainArray(pairs)) {
            Fail(name + ".KeyValuePairs is " + Describe(pairs) + ", expected an array of pairs",
                 pairs);
        }
        // A size of 0 with an empty pairs array is accepted; only actual pairs need a table.
        if (d.hashSize == 0 && pairs.count != 0) {
            Fail(name + " holds pairs but has no hash table (HashSize 0)", dict);
        }
        d.pairs.reserve(pairs.count);
        for (const Value& element : doc_.Values(pairs)) {
            const Object* pair = doc_.Target(element);
            if (!pair) Fail(name + " has " + Describe(element) + " where a pair belongs", pairs);
            d.pairs.push_back(Pair(*pair, name));
        }
        // Left until all pairs are in, so that one pass over them settles the usual ascending
        // case.
        CheckUniqueKeys(d, name, pairs);
        return d;
    }

    /// A key/value pair; the member positions are looked up once per class metadata.
    IntDictionary::Pair Pair(const Object& pair, const std::string& name) {
        if (pair.kind != Object::Kind::Class) {
            Fail(name + " has " + Describe(pair) + " where a pair belongs", pair);
        }
        // Pairs that share metadata skip the name search. The number of the metadata is stored
        // only after both members were found, so a failed search leaves nothing behind.
        if (pair.info != pairInfo_) {
            const auto& members = doc_.ClassOf(pair).members;
            // The member count is no valid index, so it marks a position as not found.
            keyAt_ = valueAt_ = members.size();
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i].name == "key") keyAt_ = i;
                if (members[i].name == "value") valueAt_ = i;
            }
            if (keyAt_ == members.size() || valueAt_ == members.size()) {
                Fail(name + " has a pair without 'key' and 'value' members", pair);
            }
            pairInfo_ = pair.info;
        }
        const auto values = doc_.Values(pair);
        // The positions found among the class members are used for the values too, which relies on
        // both having the same order.
        const Value& key = values[keyAt_];
        const Value& value = values[valueAt_];
        if (!key.Is(PrimitiveType::Int32) || !value.Is(PrimitiveType::Int32)) {
            Fail(name + " has a pair that is not two Int32", pair);
        }
        return {key.AsInt32(), value.AsInt32()};
    }

    static void CheckUniqueKeys(const IntDictionary& d, const std::string& name,
                                const Object& pairs) {
        // Saves store keys in ascending order; only other files pay for a sort.
        const auto ascending = [](const IntDictionary::Pair& a, const IntDictionary::Pair& b) {
            return a.first < b.first;
        };
        const auto& p = d.pairs;
        // Looks for a neighbour that does not rise strictly. Equal keys count as not rising, so a
        // list that gets through cannot hold a duplicate.
        if (std::adjacent_find(p.begin(), p.end(), [&](const auto& a, const auto& b) {
                return !ascending(a, b);
            }) == p.end()) {
            return;
        }
        // A copy is sorted, because the pairs must keep their stored order for when the record is
        // written again.
        std::vector<std::int32_t> keys(p.size());
        std::transform(p.begin(), p.end(), keys.begin(), [](const auto& x) { return x.first; });
        std::sort(keys.begin(), keys.end());
        // Sorting brings equal keys together: 4, 9, 4 becomes 4, 4, 9 and key 4 is reported.
        if (auto it = std::adjacent_find(keys.begin(), keys.end()); it != keys.end()) {
            Fail(name + " holds key " + std::to_string(*it) + " twice", pairs);
        }
    }

    IntList List(const Value& v, const Object& owner) const {
        const Object& list = Target(v, "missionList", owner);
        if (list.kind != Object::Kind::Class) {
            Fail("missionList is " + Describe(list) + ", expected a list", list);
        }
        const std::vector<std::int32_t> items =
            Int32Array(Member(list, "_items"), "missionList._items", list);
        const std::int32_t size = Int32(list, "_size");
        // The sign is tested before the cast, which would turn a negative size into a huge one.
        if (size < 0 || static_cast<std::size_t>(size) > items.size()) {
            Fail("missionList has _size " + std::to_string(size) + " but room for " +
                     std::to_string(items.size()),
                 list);
        }
        IntList out;
        // Slots past _size are dropped whatever they hold, while LayoutReader insists on zeros
        // there. Written again, they become zeros.
        out.items.assign(items.begin(), items.begin() + size);
        out.capacity = static_cast<std::int32_t>(items.size());
        out.version = Int32(list, "_version");
        return out;
    }

    const Document& doc_;
    // Starts at kNone, and keyAt_ and valueAt_ have no meaning until Pair has looked up its first
    // metadata.
    std::uint32_t pairInfo_ = Object::kNone;
    std::size_t keyAt_ = 0;
    std::size_t valueAt_ = 0;
};

// Goes through nrbf::Error so that problems found here read like those of the parser.
std::string WithOffset(const std::string& message, std::size_t offset) {
    return nrbf::Error{message, offset}.What();
}

// [SECTION] The save known to read back

/// A digest of a save's bytes, eight at a time on four lanes: quick next to
/// decoding them, and a changed byte changes it.
std::uint64_t Digest(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kMul = 0x9e3779b97f4a7c15ull;
    // The lanes start from different values, and the first also takes in the length.
    std::array<std::uint64_t, 4> lane = {bytes.size(), 1, 2, 3};
    std::size_t i = 0;
    // Of 70 bytes, two rounds take 64 and the loop after them adds the last 6 to the first lane
    // one at a time.
    for (; i + 32 <= bytes.size(); i += 32) {
        for (std::size_t l = 0; l < 4; ++l) {
            std::uint64_t word = 0;
            // Copied rather than read through a cast pointer, as the bytes need not be aligned.
            // The word has the machine's byte order, which is enough for digests that are compared
            // only within one run.
            std::memcpy(&word, bytes.data() + i + 8 * l, 8);
            // The multiplier is odd, so the multiplication loses nothing modulo 2^64, and
            // different words give different lanes.
            lane[l] = (lane[l] ^ word) * kMul;
            lane[l] ^= lane[l] >> 29;
        }
    }
    for (; i < bytes.size(); ++i) lane[0] = (lane[0] ^ bytes[i]) * kMul;
    std::uint64_t out = 0;
    // Folds the lanes in one after the other, so their order counts as well.
    for (const std::uint64_t l : lane) out = (out ^ l) * kMul ^ (out >> 31);
    return out;
}

/// The save this run last wrote, or read and decoded: while the file still
/// holds exactly those bytes it is known to read back, and a save over it
/// keeps it as the backup without decoding it again.
struct KnownSave {
    std::filesystem::path file;
    std::size_t size = 0;
    std::uint64_t digest = 0;
};

/// Guards the save known good and the read ahead: saves are written on a
/// thread of their own (storage::FileWriter) while the main thread reads.
std::mutex& KnownSaveMutex() {
    static std::mutex mutex;
    return mutex;
}

// Shared by all threads: hold KnownSaveMutex for as long as the returned reference is in use.
KnownSave& LastGoodSave() {
    static KnownSave known;
    return known;
}

void RememberGoodSave(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    // The digest is worked out before the lock is taken, so other threads wait only for the move.
    KnownSave known{file, bytes.size(), Digest(bytes)};
    std::lock_guard lock(KnownSaveMutex());
    LastGoodSave() = std::move(known);
}

bool IsKnownGoodSave(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const std::uint64_t digest = Digest(bytes);
    std::lock_guard lock(KnownSaveMutex());
    const KnownSave& known = LastGoodSave();
    // The path has to match too, so the same bytes in another file do not count as known.
    return known.file == file && known.size == bytes.size() && known.digest == digest;
}

/// What a worker made of a save read ahead: the bytes it read (by digest)
/// and their record, if they decode.
struct ReadAhead {
    KnownSave bytes;
    // Empty when the file could not be read or did not decode.
    std::optional<playerDataStore> record;
};

struct PendingReadAhead {
    std::filesystem::path file;
    std::future<ReadAhead> result;
};

// The worker hands its result over through the future alone; who starts and
// who takes a read ahead holds KnownSaveMutex.
std::optional<PendingReadAhead>& PendingRead() {
    static std::optional<PendingReadAhead> pending;
    return pending;
}

/// The record read ahead from `file`, if one was and `bytes` are still what it
/// read (nullopt otherwise); the read ahead is used up either way.
std::optional<playerDataStore> TakeReadAhead(const std::filesystem::path& file,
                                             std::span<const std::uint8_t> bytes) {
    // Held to the end, so two threads cannot both take the same result.
    std::lock_guard lock(KnownSaveMutex());
    std::optional<PendingReadAhead>& pending = PendingRead();
    // A read ahead of another file is left pending.
    if (!pending || pending->file != file) return std::nullopt;
    // Waits for the worker if it is still busy, with the mutex held. That works because the
    // worker's job does not lock KnownSaveMutex; DecodePlayerInfo runs in that job and so must not
    // start to lock it.
    ReadAhead ahead = pending->result.get();
    // A future gives its result only once, so the entry goes even if the bytes turn out to differ.
    pending.reset();
    // The file may have changed since the worker read it. The digest comes last because it is the
    // costly test.
    if (!ahead.record || ahead.bytes.size != bytes.size() || ahead.bytes.digest != Digest(bytes))
        return std::nullopt;
    return std::move(ahead.record);
}

}  // namespace

std::optional<playerDataStore> DecodePlayerInfo(std::span<const std::uint8_t> bytes,
                                                std::string& error) {
    // On this path the error text is left untouched. A refusal here is not an error yet, since the
    // general reader may still accept the file.
    if (std::optional<playerDataStore> record = LayoutReader(bytes).Read()) return record;
    nrbf::Error readError;
    const std::optional<Document> doc = nrbf::Read(bytes, readError);
    if (!doc) {
        error = readError.What();
        return std::nullopt;
    }
    try {
        // The document has to live until Read returns, because SaveReader only refers to it.
        return SaveReader(*doc).Read();
    } catch (const Problem& problem) {
        error = WithOffset(problem.message, problem.offset);
    } catch (const std::bad_alloc&) {
        // A failed allocation in SaveReader becomes an ordinary decoding error instead of leaving
        // as an exception.
        error = "out of memory";
    }
    return std::nullopt;
}

std::filesystem::path PlayerInfoPath() {
    return engine::storage::DataDirectory() / kPlayerInfoFileName;
}

std::filesystem::path PlayerInfoBackupPath(const std::filesystem::path& file) {
    // Added to the whole name, not put in place of the extension, so the backup lies beside the
    // save.
    return file.string() + ".bak";
}

std::optional<playerDataStore> ReadPlayerInfo(const std::filesystem::path& file,
                                              std::string& error) {
    std::string why;
    // The file is read again even after a read ahead, because the bytes are needed to tell whether
    // that result still holds. What the read ahead saves is the decoding.
    const auto bytes = engine::storage::ReadFile(file, &why);
    if (!bytes) {
        error = why;
        return std::nullopt;
    }
    auto record = TakeReadAhead(file, *bytes);
    // Also covers a read ahead that failed to decode: decoding again here gives the reason for the
    // message.
    if (!record) record = DecodePlayerInfo(*bytes, why);
    if (!record) {
        error = file.string() + ": " + why;
    } else {
        // Lets the next save over this file keep it as the backup without decoding it again.
        RememberGoodSave(file, *bytes);
    }
    return record;
}

void ReadPlayerInfoAhead(const std::filesystem::path& file) {
    // With an error code the check does not throw; a missing or unreachable file simply starts no
    // read ahead.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::lock_guard lock(KnownSaveMutex());
    // Takes the place of any earlier read ahead. The job holds its own copy of the path, because
    // the caller's may be gone by the time a worker runs it.
    PendingRead() = PendingReadAhead{file, engine::workers().Submit([file] {
                                         ReadAhead ahead;
                                         const auto bytes = engine::storage::ReadFile(file);
                                         // The record stays empty, so TakeReadAhead hands out
                                         // nothing and the caller decodes for itself.
                                         if (!bytes) return ahead;
                                         ahead.bytes = {file, bytes->size(), Digest(*bytes)};
                                         std::string why;
                                         ahead.record = DecodePlayerInfo(*bytes, why);
                                         return ahead;
                                     })};
}

bool WritePlayerInfo(const std::filesystem::path& file, const playerDataStore& record,
                     std::string& error) {
    // The record is fully encoded before any file is touched.
    return WritePlayerInfo(file, EncodePlayerInfo(record), error);
}

bool WritePlayerInfo(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                     std::string& error) {
    const std::filesystem::path backup = PlayerInfoBackupPath(file);
    std::error_code ec;
    // symlink_status looks at the entry itself and does not follow links, so a link to a directory
    // does not count as a directory here.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(backup, ec))) {
        // No save can go where a directory is: it moves out of the way, kept.
        engine::storage::KeepAside(backup);
    }
    // Becomes true only once the old save has been copied to the backup, and decides below whether
    // the backup there is an earlier one that must be kept.
    bool replacesAGame = false;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        // Only a save that reads back becomes the backup: a damaged file must
        // not push out the last good one, and is kept aside rather than lost.
        std::string why;
        auto old = engine::storage::ReadFile(file, &why);
        // Any one of the three tests is enough, and they run from cheap to costly: the remembered
        // digest, a waiting read ahead, then a full decode.
        if (old && (IsKnownGoodSave(file, *old) || TakeReadAhead(file, *old) ||
                    DecodePlayerInfo(*old, why))) {
            // The backup is written from the bytes already read, while the old save is still in
            // place. If that fails, nothing has replaced the save.
            if (!engine::storage::ReplaceFile(backup, *old, &why)) {
                error = "cannot keep the previous save: " + why;
                return false;
            }
            replacesAGame = true;
        } else {
            const std::filesystem::path aside = engine::storage::KeepAside(file);
            engine::log::Warning("the save " + file.string() + " could not be read (" + why +
                                 "); kept as " + aside.string());
        }
    }
    // Covers a save that is missing or was just set aside while a backup exists. After a
    // successful copy above, the backup is the save being replaced and stays where it is.
    if (!replacesAGame && std::filesystem::exists(std::filesystem::symlink_status(backup, ec))) {
        // With no save beside it the backup is the only copy of a game: the
        // next save would push it out, so it goes aside, kept for the player.
        const std::filesystem::path aside = engine::storage::KeepAside(backup, "old");
        // An empty path means the backup could not be moved, so the save stops here rather than
        // put that copy at risk.
        if (aside.empty()) {
            error = "cannot keep the only copy of the earlier game, " + backup.string();
            return false;
        }
        engine::log::Warning("the backup " + backup.string() +
                             " was the only copy of an earlier game; kept as " + aside.string());
    }
    std::string why;
    // Comes after the backup is settled, so the earlier game is already kept when the new bytes
    // take its place.
    if (!engine::storage::ReplaceFile(file, bytes, &why)) {
        error = why;
        return false;
    }
    // Remembered without decoding, so the bytes handed in must be a save that reads back, such as
    // EncodePlayerInfo makes. The next write will accept them as the backup on the digest alone.
    RememberGoodSave(file, bytes);
    return true;
}

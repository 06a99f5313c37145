/*
 * Checks that Read turns a byte stream into a Document whose objects can be walked from the root,
 * and that it refuses a damaged stream with a message and a byte offset. Well-formed input comes
 * from recorded saves and from EveryRecord, which lays out its records with Writer; damaged input
 * is built through Stream or made by cutting and altering saves. Tests go from a Member value
 * through Target to the object it stands for. Offsets count from the start of the stream, header
 * included.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "NrbfFixtures.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace engine::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A refusal is reported with the reader's own text but does not stop the caller, which gets an
// empty optional back. Callers therefore assert the result before they dereference it.
std::optional<Document> ReadOk(const Bytes& bytes) {
    Error error;
    auto doc = Read(bytes, error);
    EXPECT_TRUE(doc) << error.What();
    return doc;
}

// [SECTION] A save as generic objects

TEST(NrbfReader, ReadsTheSaveAsObjects) {
    const auto doc = ReadOk(testing::FixtureBytes("a_tiny.dat"));
    ASSERT_TRUE(doc);
    const Object& root = doc->Root();
    ASSERT_EQ(root.kind, Object::Kind::Class);
    EXPECT_EQ(doc->ClassOf(root).name, "playerDataStore");
    EXPECT_EQ(doc->LibraryName(doc->ClassOf(root)),
              "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(doc->ClassOf(root).members.size(), 19u);
    EXPECT_EQ(doc->Member(root, "storeMoney")->AsInt32(), 1500);
    EXPECT_EQ(doc->Member(root, "healthCapacityStr")->AsSingle(), 12.5f);

    // The root refers forward to objects written after it.
    const Object* grid = doc->Target(*doc->Member(root, "gridData"));
    const Object* colors = doc->Target(*doc->Member(root, "gridColorData"));
    ASSERT_TRUE(grid && colors);
    EXPECT_EQ(grid->id, 3);
    // This record kind carries no member names or types, only the id of an object that has them,
    // so looking up members of colors by name works only if that link was resolved.
    EXPECT_EQ(colors->record, RecordType::ClassWithId);
    EXPECT_EQ(colors->info, grid->info);  // the second dictionary reuses the first's metadata
    EXPECT_EQ(doc->Member(*grid, "Version")->AsInt32(), 51);
    // Equal pointers mean that both dictionaries reach one shared comparer, not two copies that
    // look alike.
    EXPECT_EQ(doc->Target(*doc->Member(*grid, "Comparer")),
              doc->Target(*doc->Member(*colors, "Comparer")));

    const Object* pairs = doc->Target(*doc->Member(*grid, "KeyValuePairs"));
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->kind, Object::Kind::ObjectArray);
    ASSERT_EQ(pairs->count, 50u);
    const auto elements = doc->Values(*pairs);
    // The pairs are written in place as array elements, not as references, yet Target resolves
    // both forms. An inline object can have a negative id, as here, so the sign of an id does not
    // mark it as bad.
    EXPECT_EQ(elements[0].kind, Value::Kind::Inline);
    const Object* first = doc->Target(elements[0]);
    const Object* twelfth = doc->Target(elements[12]);
    EXPECT_EQ(first->id, -14);
    EXPECT_EQ(doc->Member(*twelfth, "key")->AsInt32(), 12);
    EXPECT_EQ(doc->Member(*twelfth, "value")->AsInt32(), 42);

    const Object* tele = doc->Target(*doc->Member(root, "telePos"));
    ASSERT_EQ(tele->kind, Object::Kind::PrimitiveArray);
    EXPECT_EQ(doc->SingleAt(*tele, 0), -54.0f);
    EXPECT_EQ(doc->SingleAt(*tele, 1), 34.0f);
}

TEST(NrbfReader, ReadsAFreshSavesNullsAndEmptyCollections) {
    const auto doc = ReadOk(testing::FixtureBytes("d_fresh.dat"));
    ASSERT_TRUE(doc);
    // A null member and a missing one are told apart: MineStoreValue exists and holds null, while
    // the empty dictionary has no KeyValuePairs at all, for which Member returns a null pointer.
    EXPECT_TRUE(doc->Member(doc->Root(), "MineStoreValue")->IsNull());
    const Object* grid = doc->Target(*doc->Member(doc->Root(), "gridData"));
    EXPECT_EQ(doc->ClassOf(*grid).members.size(), 3u);
    EXPECT_EQ(doc->Member(*grid, "KeyValuePairs"), nullptr);
    const Object* list = doc->Target(*doc->Member(doc->Root(), "missionList"));
    const Object* items = doc->Target(*doc->Member(*list, "_items"));
    EXPECT_EQ(items->count, 0u);
}

// [SECTION] Every record kind

/// A stream with every record the reader knows, references forward and back,
/// and cycles through the root and through an array.
Bytes EveryRecord() {
    Bytes out;
    Writer w(out);
    w.Header(1);
    w.Library(2, "Game");
    const std::vector<MemberInfo> holder = {
        {"text", TypeInfo::Plain(BinaryType::String)},
        {"big", TypeInfo::Primitive(PrimitiveType::Int64)},
        {"ratio", TypeInfo::Primitive(PrimitiveType::Double)},
        {"letter", TypeInfo::Primitive(PrimitiveType::Char)},
        {"flag", TypeInfo::Primitive(PrimitiveType::Boolean)},
        {"objects", TypeInfo::Plain(BinaryType::ObjectArray)},
        {"self", TypeInfo::Class("Holder", 2)},
        {"grid", TypeInfo::Plain(BinaryType::Object)},
    };
    w.ClassWithMembersAndTypes(1, "Holder", holder, 2);
    // The values must follow in the order of the holder list, because the stream stores them
    // without names.
    w.ObjectString(10, "mine");
    w.Primitive(PrimitiveType::Int64, 0x123456789ull);
    // Primitive takes the raw bits of a value, so the double is recast bit for bit; converting
    // -0.25 to an integer would lose it.
    w.Primitive(PrimitiveType::Double, std::bit_cast<std::uint64_t>(-0.25));
    w.Primitive(PrimitiveType::Char, 0xe9);  // é, two bytes of UTF-8
    w.Primitive(PrimitiveType::Boolean, 1);
    // Objects 20 and 30 are defined only further down, so the reader cannot resolve these
    // references yet; 1 is the object still being read.
    w.MemberReference(20);
    w.MemberReference(1);
    w.MemberReference(30);

    // What follows must fill exactly 600 slots: 1 + 1 + 3 + 1 + 1 + 300 + 1 + 1 + 1 + 290.
    // ReadsEveryRecordKind looks elements up by the indices noted here, so a change in this list
    // shifts those too.
    w.ArraySingleObject(20, 600);
    w.MemberReference(1);                             // [0]
    w.ObjectNull();                                   // [1]
    w.Nulls(3);                                       // [2..4]
    w.MemberPrimitiveTyped(PrimitiveType::Int32, 7);  // [5]
    w.ObjectString(21, "ore");                        // [6]
    // More than 255 nulls do not fit a one-byte count, so this run and the one of 290 take the
    // record with a four-byte count, while the run of 3 takes the short one.
    w.Nulls(300);                                     // [7..306]
    w.Library(3, "Other");                            // may stand before any record
    // This kind of class record names its members without their types, so the value has to be a
    // record that states its own type, not a bare number.
    w.ClassWithMembers(22, "Thing", std::vector<MemberInfo>{{"x", {}}}, 3);  // [307]
    w.MemberPrimitiveTyped(PrimitiveType::Int32, 5);
    w.SystemClassWithMembers(23, "Sys", std::vector<MemberInfo>{{"y", {}}});  // [308]
    w.MemberReference(20);
    w.ArraySingleString(24, 2);  // [309]
    w.ObjectString(25, "a");
    w.ObjectNull();
    w.Nulls(290);  // [310..599]

    const std::int32_t lengths[] = {2, 2};
    w.BinaryArray(30, BinaryArrayType::Rectangular, lengths, {},
                  TypeInfo::Primitive(PrimitiveType::Int32));
    // Elements of a primitive array are bare numbers with no record type before them, and the
    // shape alone says how many to read: 2 x 2 gives four.
    for (const int v : {1, 2, 3, 4}) w.Int32(v);
    w.MessageEnd();
    return out;
}

TEST(NrbfReader, ReadsEveryRecordKind) {
    const auto doc = ReadOk(EveryRecord());
    ASSERT_TRUE(doc);
    const Object& root = doc->Root();
    EXPECT_EQ(doc->Text(*doc->Target(*doc->Member(root, "text"))), "mine");
    EXPECT_EQ(doc->Member(root, "big")->AsInt64(), 0x123456789ll);
    EXPECT_EQ(doc->Member(root, "ratio")->AsDouble(), -0.25);
    // The two bytes in the stream, c3 a9, have to come back as the single character code.
    EXPECT_EQ(doc->Member(root, "letter")->bits, 0xe9u);
    EXPECT_TRUE(doc->Member(root, "flag")->AsBoolean());
    EXPECT_EQ(doc->Target(*doc->Member(root, "self")), &root);

    const Object* objects = doc->Target(*doc->Member(root, "objects"));
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->count, 600u);
    const auto e = doc->Values(*objects);
    EXPECT_EQ(doc->Target(e[0]), &root);
    // Index 1 is the single null record. The others sit at the ends of the three runs, 2 to 4, 7
    // to 306 and 310 to 599, where an expansion off by one would show.
    for (const int i : {1, 2, 4, 7, 306, 310, 599}) EXPECT_TRUE(e[i].IsNull()) << i;
    EXPECT_TRUE(e[5].Is(PrimitiveType::Int32));
    EXPECT_EQ(e[5].AsInt32(), 7);
    EXPECT_EQ(doc->Text(*doc->Target(e[6])), "ore");
    const Object* thing = doc->Target(e[307]);
    EXPECT_EQ(doc->LibraryName(doc->ClassOf(*thing)), "Other");
    EXPECT_EQ(doc->Member(*thing, "x")->AsInt32(), 5);
    EXPECT_EQ(doc->Target(*doc->Member(*doc->Target(e[308]), "y")), objects);
    const Object* strings = doc->Target(e[309]);
    EXPECT_EQ(doc->Text(*doc->Target(doc->Values(*strings)[0])), "a");
    EXPECT_TRUE(doc->Values(*strings)[1].IsNull());

    const Object* grid = doc->Target(*doc->Member(root, "grid"));
    ASSERT_EQ(grid->kind, Object::Kind::PrimitiveArray);
    EXPECT_EQ(doc->Shape(*grid)->lengths, (std::vector<std::int32_t>{2, 2}));
    // One flat index in stream order addresses the elements whatever the rank, so 3 is the last of
    // the four.
    EXPECT_EQ(doc->Int32At(*grid, 3), 4);
}

// [SECTION] Damaged and hostile streams

/// A stream of a header for root 1 followed by whatever `body` writes.
Bytes Stream(const std::function<void(Writer&)>& body) {
    // The header takes 17 bytes, a record type and four 32-bit numbers, so the first byte the body
    // writes is at offset 17.
    Bytes out;
    Writer w(out);
    w.Header(1);
    body(w);
    return out;
}

// Takes 11 bytes: record type 1, id 4, name 2 (a length and the letter) and member count 4.
// Straight after the header, the next record therefore starts at 17 + 11 = 28.
void OneClass(Writer& w, std::int32_t id = 1) {
    w.SystemClassWithMembersAndTypes(id, "C", std::vector<MemberInfo>{});
}

TEST(NrbfReader, RefusesDamagedStreamsNamingTheProblemAndOffset) {
    // The only member of each Node holds the next Node in place, so the chain of ids 1 to 99 is 99
    // objects deep, past the limit of 64.
    const Bytes nested = Stream([](Writer& w) {
        const std::vector<MemberInfo> next = {{"next", TypeInfo::Plain(BinaryType::Object)}};
        w.SystemClassWithMembersAndTypes(1, "Node", next);
        for (int id = 2; id < 100; ++id) w.ClassWithId(id, 1);
        w.ObjectNull();
        w.MessageEnd();
    });
    // The error text need only be part of the message. The offset is the byte the reader must
    // blame: the start of a record, or the field inside it that is wrong.
    const struct {
        const char* what;
        Bytes bytes;
        const char* error;
        std::size_t offset;
    } cases[] = {
        {"empty", {}, "the file is empty", 0},
        {"foreign", {'h', 'e', 'l', 'l', 'o'}, "not a serialization stream", 0},
        {"version",
         [] {
             auto b = Stream([](Writer& w) {
                 OneClass(w);
                 w.MessageEnd();
             });
             // The major version is the little-endian number at bytes 9 to 12, so changing its low
             // byte turns 1.0 into 2.0.
             b[9] = 2;
             return b;
         }(),
         "unsupported format version 2.0", 9},
        {"no end", Stream([](Writer& w) { OneClass(w); }), "ends without a MessageEnd", 28},
        {"trailing", Stream([](Writer& w) {
             OneClass(w);
             w.MessageEnd();
             w.Byte(0);
         }),
         "1 bytes follow the MessageEnd", 29},
        {"unknown record", Stream([](Writer& w) { w.Byte(99); }), "unknown record type 99", 17},
        {"method call", Stream([](Writer& w) { w.Byte(21); }), "MethodCall record at top level",
         17},
        {"reference at top", Stream([](Writer& w) { w.MemberReference(1); }),
         "MemberReference record at top level", 17},
        {"second header", Stream([](Writer& w) { w.Header(1); }), "a second SerializedStream", 17},
        {"huge primitive array", Stream([](Writer& w) {
             // The size needs more than 32 bits: 2147483647 x 4 = 8589934588. It is compared with
             // the 4 bytes that are really there.
             w.ArraySinglePrimitiveHead(1, PrimitiveType::Int32, 0x7fffffff);
             w.Int32(0);
         }),
         "array of 2147483647 Int32 needs 8589934588 bytes, only 4 left", 17},
        {"huge object array", Stream([](Writer& w) { w.ArraySingleObject(1, 0x7fffffff); }),
         "more values (2147483647 at once) than its size can hold", 17},
        {"huge rectangle", Stream([](Writer& w) {
             // Each length is possible by itself; it is their product, about 4.6e18, that goes
             // over the limit.
             const std::int32_t lengths[] = {0x7fffffff, 0x7fffffff};
             w.BinaryArray(1, BinaryArrayType::Rectangular, lengths, {},
                           TypeInfo::Plain(BinaryType::Object));
         }),
         "array of more than", 17},
        {"bad rank", Stream([](Writer& w) {
             // No lengths means rank 0. The rank comes after the record type, id and array kind,
             // at 17 + 1 + 4 + 1 = 23.
             w.BinaryArray(1, BinaryArrayType::Single, {}, {}, TypeInfo::Plain(BinaryType::Object));
         }),
         "bad array rank 0", 23},
        {"negative length",
         Stream([](Writer& w) { w.ArraySinglePrimitiveHead(1, PrimitiveType::Int32, -1); }),
         "negative array length -1", 22},
        {"huge member count", Stream([](Writer& w) {
             // Spelled out by hand so that the count can claim members that do not follow.
             w.Byte(4);
             w.Int32(1);
             w.String("C");
             w.Int32(0x7fffffff);
         }),
         "member count 2147483647 exceeds the bytes left", 24},
        {"string length overflow", Stream([](Writer& w) {
             w.Byte(6);
             w.Int32(1);
             // Four groups of seven bits and 0x0f make 0xffffffff, too big for a signed length.
             // Ending in 0x07, as in the next case, they make 2147483647, which is a proper length
             // but refused for its size.
             for (int b : {0xff, 0xff, 0xff, 0xff, 0x0f}) w.Byte(b);
         }),
         "bad length of a string value", 22},
        {"string too long", Stream([](Writer& w) {
             w.Byte(6);
             w.Int32(1);
             for (int b : {0xff, 0xff, 0xff, 0xff, 0x07}) w.Byte(b);
         }),
         "string value of 2147483647 bytes is too long", 22},
        {"string past the end", Stream([](Writer& w) {
             w.Byte(6);
             w.Int32(1);
             w.Byte(100);
             w.Byte('a');
         }),
         "the stream ends inside a string value (100 bytes needed, 1 left)", 23},
        {"dangling reference", Stream([](Writer& w) {
             // One member adds its name, 2 bytes, and its type, 1 byte, to the 11 of a class
             // without members, which puts the value at 28 + 3 = 31.
             w.SystemClassWithMembersAndTypes(
                 1, "C", std::vector<MemberInfo>{{"m", TypeInfo::Plain(BinaryType::Object)}});
             w.MemberReference(99);
             w.MessageEnd();
         }),
         "reference to object id 99, which the stream does not contain", 31},
        {"duplicate id", Stream([](Writer& w) {
             OneClass(w);
             // The second definition is the one blamed, not the first.
             w.ObjectString(1, "x");
             w.MessageEnd();
         }),
         "object id 1 defined twice", 28},
        {"unknown metadata", Stream([](Writer& w) {
             w.ClassWithId(1, 5);
             w.MessageEnd();
         }),
         "ClassWithId refers to metadata id 5", 17},
        {"unknown library", Stream([](Writer& w) {
             w.ClassWithMembersAndTypes(1, "C", std::vector<MemberInfo>{}, 7);
         }),
         "library id 7", 28},
        {"null run overruns", Stream([](Writer& w) {
             w.ArraySingleObject(1, 2);
             w.Nulls(3);
             w.MessageEnd();
         }),
         "a run of 3 nulls overruns the array", 26},
        {"empty null run", Stream([](Writer& w) {
             w.ArraySingleObject(1, 2);
             // A short null run written byte by byte: 13 is the record type and 0 the count.
             w.Byte(13);
             w.Byte(0);
         }),
         "a run of zero nulls", 26},
        {"null run as member", Stream([](Writer& w) {
             w.SystemClassWithMembersAndTypes(
                 1, "C", std::vector<MemberInfo>{{"m", TypeInfo::Plain(BinaryType::Object)}});
             w.Nulls(2);
         }),
         "ObjectNullMultiple256 record outside an array", 31},
        {"too deep", nested, "records nested deeper than 64", 0},
        {"no root",
         [] {
             auto b = Stream([](Writer& w) {
                 OneClass(w, 2);
                 w.MessageEnd();
             });
             // Byte 1 is the low byte of the root id in the header. The records themselves stay
             // well formed, so only the look-up of the root can fail.
             b[1] = 5;
             return b;
         }(),
         "the root object id 5 is not in the stream", 1},
        {"bad primitive code",
         Stream([](Writer& w) { w.ArraySinglePrimitiveHead(1, PrimitiveType(4), 0); }),
         "bad primitive type code 4", 26},
        {"decimal array",
         Stream([](Writer& w) { w.ArraySinglePrimitiveHead(1, PrimitiveType::Decimal, 1); }),
         "arrays of Decimal are not supported", 17},
        {"bad binary type", Stream([](Writer& w) {
             w.Byte(4);
             w.Int32(1);
             w.String("C");
             w.Int32(1);
             w.String("m");
             w.Byte(9);
         }),
         "unknown binary type code 9", 30},
    };
    for (const auto& c : cases) {
        Error error;
        EXPECT_FALSE(Read(c.bytes, error)) << c.what;
        EXPECT_NE(error.message.find(c.error), std::string::npos) << c.what << ": " << error.What();
        // The nesting is found wherever it gets too deep; the rest at a known byte.
        if (std::string(c.what) != "too deep") {
            EXPECT_EQ(error.offset, c.offset) << c.what << ": " << error.What();
        }
    }
}

TEST(NrbfReader, RefusesEveryTruncationOfASave) {
    for (const char* name : {"d_fresh.dat", "f_capacity.dat", "a_tiny.dat"}) {
        const Bytes whole = testing::FixtureBytes(name);
        // FixtureBytes returns nothing when the file cannot be opened; the loop would then run
        // zero times and the test would pass without checking anything.
        ASSERT_FALSE(whole.empty());
        // Stops one byte short of the full size because the whole save is valid. Even the longest
        // cut has lost its end and must be refused.
        for (std::size_t n = 0; n < whole.size(); ++n) {
            const Bytes cut(whole.begin(), whole.begin() + n);
            Error error;
            ASSERT_FALSE(Read(cut, error)) << name << " cut at " << n;
            ASSERT_FALSE(error.message.empty());
            // An offset of n, the end of the cut, is allowed, since that is where the missing byte
            // would be.
            ASSERT_LE(error.offset, n) << name << " cut at " << n << ": " << error.What();
        }
    }
}

TEST(NrbfReader, SurvivesRandomBytesAndDamagedSaves) {
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    // Random streams, some with a valid header in front.
    for (int i = 0; i < 3000; ++i) {
        Bytes bytes(random() % 300);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        // Odd rounds get a header, which lets the reader go on to the random records behind it.
        // The size check leaves room for its 17 bytes and at least one more.
        if (i % 2 && bytes.size() > 17) {
            Bytes header;
            Writer(header).Header(1);
            std::copy(header.begin(), header.end(), bytes.begin());
        }
        Error error;
        const auto doc = Read(bytes, error);
        // Random bytes may happen to form a valid stream, so either outcome passes, but a refusal
        // must give a reason.
        EXPECT_TRUE(doc || !error.message.empty());
        if (!doc) {
            EXPECT_LE(error.offset, bytes.size());
        }
    }
    // A real save with a few bytes changed.
    const Bytes save = testing::FixtureBytes("a_tiny.dat");
    for (int i = 0; i < 3000; ++i) {
        Bytes bytes = save;
        // Counts down from 0 to 3 inclusive, so it makes one to four writes. They may hit the same
        // byte or leave it as it was.
        for (int k = random() % 4; k >= 0; --k) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        Error error;
        const auto doc = Read(bytes, error);
        EXPECT_TRUE(doc || !error.message.empty());
        if (!doc) {
            EXPECT_LE(error.offset, bytes.size());
        }
    }
}

}  // namespace
}  // namespace engine::nrbf

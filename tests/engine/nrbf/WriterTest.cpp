/*
 * Compares the bytes Writer appends to its output vector with expected encodings, given by hand or
 * taken from a recorded save.
 */
#include <gtest/gtest.h>

#include <string>

#include "NrbfFixtures.h"
#include "engine/nrbf/Writer.h"

namespace engine::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(NrbfWriter, StringLengthsUseSevenBitGroups) {
    // Each byte holds seven bits, lowest first, and its top bit says that another follows. 224 is
    // 0x60 in the low seven bits, sent as 0xe0, then 0x01.
    const std::pair<std::size_t, Bytes> cases[] = {
        {0, {0x00}},         {127, {0x7f}},         {128, {0x80, 0x01}},
        {224, {0xe0, 0x01}}, {16383, {0xff, 0x7f}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& [length, prefix] : cases) {
        Bytes out;
        Writer(out).String(std::string(length, 'x'));
        ASSERT_EQ(out.size(), prefix.size() + length);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + prefix.size()), prefix) << length;
    }
}

TEST(NrbfWriter, NullRunsTakeTheShortestRecord) {
    const std::pair<std::int32_t, Bytes> cases[] = {
        {1, {0x0a}},
        {2, {0x0d, 0x02}},
        {255, {0x0d, 0xff}},
        {256, {0x0e, 0x00, 0x01, 0x00, 0x00}},
    };
    for (const auto& [count, bytes] : cases) {
        Bytes out;
        Writer(out).Nulls(count);
        EXPECT_EQ(out, bytes) << count;
    }
}

TEST(NrbfWriter, HeaderAndLibraryMatchThePhonesSave) {
    const Bytes phone = testing::FixtureBytes("a_tiny.dat");
    // Keeps the slice below inside the save. 0x5d is 93: the 17-byte header, then record type 1,
    // id 4, length 1 and 70 characters.
    ASSERT_GT(phone.size(), 0x5du);
    Bytes out;
    Writer w(out);
    w.Header(1);
    w.Library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(out, Bytes(phone.begin(), phone.begin() + 0x5d));
}

}  // namespace
}  // namespace engine::nrbf

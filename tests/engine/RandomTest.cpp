/*
 * Checks that a seeded generator keeps integers below the upper bound, reaches both ends of a
 * range, and repeats its sequence for an equal seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

using engine::Random;

TEST(Random, RangesStayInsideTheirBoundsAndCoverThem) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(3, 9);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 9);
        seen.insert(v);
        const float f = r.Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    // Bounds 3 and 9 leave six values, 3 to 8.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // A reversed range yields its first argument, as an empty one does.
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.Next();
        ASSERT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
}

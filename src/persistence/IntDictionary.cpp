/*
 * Keeps int-to-int pairs in a plain vector and tracks the two figures a hash dictionary would
 * have, without building any buckets. Add moves the table size along TableSizeFor's primes when
 * the pairs fill it, and TableSizeAfterAdds replays that growth for the bulk builders FromPairs
 * and AssignInKeyOrder. Find and Set share FindPair, which tries the key as a position before it
 * scans.
 */
#include "persistence/IntDictionary.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The sizes the standard dictionary grows through, in its own order.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(std::int32_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    // The divisor is 64-bit so that d * d cannot overflow when n is close to the int32 limit.
    for (std::int64_t d = 3; d * d <= n; d += 2) {
        if (n % d == 0) return false;
    }
    return true;
}

}  // namespace

std::int32_t IntDictionary::TableSizeFor(std::int32_t minimum) {
    // The primes ascend, so the first one not below the minimum is the smallest that fits: 8 gives
    // 11, and 0 gives 3.
    for (const std::int32_t p : kPrimes) {
        if (p >= minimum) return p;
    }
    // Past the table the dictionary takes the next prime p with (p - 1) % 101 != 0.
    for (std::int64_t n = minimum | 1; n < std::numeric_limits<std::int32_t>::max(); n += 2) {
        if (IsPrime(static_cast<std::int32_t>(n)) && (n - 1) % 101 != 0) {
            return static_cast<std::int32_t>(n);
        }
    }
    return minimum;
}

IntDictionary IntDictionary::WithCapacity(std::int32_t capacity) {
    IntDictionary d;
    if (capacity > 0) d.hashSize = TableSizeFor(capacity);
    return d;
}

IntDictionary IntDictionary::FromPairs(std::vector<Pair> pairs) {
    IntDictionary d;
    // Counted before the move below empties the parameter.
    const auto n = static_cast<std::int32_t>(pairs.size());
    d.pairs = std::move(pairs);
    d.version = n;
    d.hashSize = TableSizeAfterAdds(d.pairs.size());
    return d;
}

std::int32_t IntDictionary::TableSizeAfterAdds(std::size_t n) {
    if (n == 0) return 0;
    // The table is made at the first add and doubled (to a prime) whenever full.
    std::int32_t size = TableSizeFor(0);
    while (static_cast<std::size_t>(size) < n && size < (1 << 30)) size = TableSizeFor(2 * size);
    // Ten adds pass through 3, 7 (from 6) and 17 (from 14), so the result is 17.
    return size;
}

void IntDictionary::AssignInKeyOrder(std::span<const std::int32_t> values) {
    pairs.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        pairs[i] = {static_cast<std::int32_t>(i), values[i]};
    }
    version = static_cast<std::int32_t>(values.size());
    hashSize = TableSizeAfterAdds(values.size());
}

void IntDictionary::Add(std::int32_t key, std::int32_t value) {
    const auto count = static_cast<std::int32_t>(pairs.size());
    if (hashSize == 0) {
        hashSize = TableSizeFor(0);
    } else if (count == hashSize) {
        // Grown before the new pair goes in: the fourth add finds 3 pairs in 3 buckets, asks for 6
        // and gets 7.
        hashSize = TableSizeFor(2 * count);
    }
    pairs.emplace_back(key, value);
    ++version;
}

IntDictionary::Pair* IntDictionary::FindPair(std::int32_t key) {
    // The sign test comes first because a negative key cast to size_t would become a huge index.
    if (key >= 0 && static_cast<std::size_t>(key) < pairs.size() && pairs[key].first == key) {
        return &pairs[key];
    }
    auto it =
        std::find_if(pairs.begin(), pairs.end(), [key](const Pair& p) { return p.first == key; });
    return it == pairs.end() ? nullptr : &*it;
}

void IntDictionary::Set(std::int32_t key, std::int32_t value) {
    if (Pair* p = FindPair(key)) {
        p->second = value;
        ++version;
        return;
    }
    Add(key, value);
}

const std::int32_t* IntDictionary::Find(std::int32_t key) const {
    // The cast only lets both lookups share one search: FindPair changes nothing, and the result
    // leaves as a pointer to const.
    const Pair* p = const_cast<IntDictionary*>(this)->FindPair(key);
    return p ? &p->second : nullptr;
}

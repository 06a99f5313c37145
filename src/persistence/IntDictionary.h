#pragma once
// A saved int -> int dictionary (the tile contents and tile colours of a save)
// as the phone's standard generic dictionary keeps it: the pairs in insertion
// order, plus the two figures its saved form carries, the mutation count and
// the size of its hash table. Add and Set keep both figures exactly as the
// phone's dictionary would, so a save written from them matches its bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class IntDictionary {
  public:
    using Pair = std::pair<std::int32_t, std::int32_t>;

    /// Pairs in stored (insertion) order.
    std::vector<Pair> pairs;
    /// Each Add and each overwrite by Set counts one.
    std::int32_t version = 0;
    /// Buckets of the hash table; 0 for a dictionary that was never added to
    /// (its saved form then has no KeyValuePairs at all).
    std::int32_t hashSize = 0;

    /// An empty dictionary made with room for `capacity` pairs, as
    /// `new Dictionary<int,int>(capacity)` (capacity 0 owns no table yet).
    static IntDictionary WithCapacity(std::int32_t capacity);
    /// A dictionary built by adding these pairs one by one (keys must differ).
    static IntDictionary FromPairs(std::vector<Pair> pairs);

    /// Makes this the dictionary that adding keys 0, 1, 2... with `values`,
    /// in that order, to a new dictionary gives; the room its pairs took is
    /// kept.
    void AssignInKeyOrder(std::span<const std::int32_t> values);

    /// Appends a pair whose key is not in the dictionary yet (the caller's
    /// promise: a save holds each tile once).
    void Add(std::int32_t key, std::int32_t value);
    /// Overwrites the value of `key` in place, or adds the pair if the key is
    /// new. Quick for the saves' layout, where key k sits at position k.
    void Set(std::int32_t key, std::int32_t value);
    /// The value of `key`, or nullptr.
    const std::int32_t* Find(std::int32_t key) const;

    std::size_t size() const { return pairs.size(); }
    bool empty() const { return pairs.empty(); }

    /// The smallest hash-table size the standard dictionary picks for at least
    /// `minimum` pairs (its table of primes, then primes beyond it).
    static std::int32_t TableSizeFor(std::int32_t minimum);
    /// The hash-table size of `new Dictionary<int,int>()` after n adds (0 for none).
    static std::int32_t TableSizeAfterAdds(std::size_t n);

    bool operator==(const IntDictionary&) const = default;

  private:
    Pair* FindPair(std::int32_t key);
};

#pragma once
// A saved list of ints (the mission progress of a save) as the phone's
// standard generic list keeps it: the entries, the length of its backing array
// (written whole, the slots past the entries as zeros) and its mutation count.

#include <cstdint>
#include <vector>

class IntList {
  public:
    /// The entries (the list's size).
    std::vector<std::int32_t> items;
    /// Length of the backing array; never below items.size().
    std::int32_t capacity = 0;
    /// Each Add counts one.
    std::int32_t version = 0;

    /// An empty list made as `new List<int>(capacity)`.
    static IntList WithCapacity(std::int32_t capacity);
    /// A list built by adding these entries one by one to `new List<int>()`.
    static IntList FromItems(const std::vector<std::int32_t>& items);

    /// Appends, growing the backing array 0 -> 4 -> 8 -> 16 ... as the list does.
    void Add(std::int32_t value);

    bool operator==(const IntList&) const = default;
};

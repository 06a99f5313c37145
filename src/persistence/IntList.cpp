/*
 * Builds a list while tracking the backing array length that one-by-one adds give.
 */
#include "persistence/IntList.h"

IntList IntList::WithCapacity(std::int32_t capacity) {
    IntList list;
    list.capacity = capacity > 0 ? capacity : 0;
    return list;
}

IntList IntList::FromItems(const std::vector<std::int32_t>& items) {
    IntList list;
    list.items.reserve(items.size());
    for (const std::int32_t v : items) list.Add(v);
    return list;
}

void IntList::Add(std::int32_t value) {
    const auto size = static_cast<std::int32_t>(items.size());
    // The fifth entry finds all 4 slots taken and doubles them to 8.
    if (size >= capacity) capacity = capacity == 0 ? 4 : 2 * capacity;
    items.push_back(value);
    ++version;
}

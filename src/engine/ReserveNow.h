#pragma once
// Room in a vector, taken from the system now rather than when it is filled.
//
// Memory the system has not handed over yet costs a page fault on its first
// touch: about 1.5 microseconds every 4 KB here, some 2 ms for a 2,000-row
// mine's dictionary. Reserving alone does not touch it. Taking the room while
// nothing else happens (the menu) keeps that wait out of the frame that later
// fills the vector, as long as the vector keeps its capacity (clear, assign).

#include <cstddef>
#include <vector>

namespace engine {

/// Makes the capacity of `v` at least `n`, every byte of it touched. The
/// elements are unchanged.
template <typename T>
void ReserveNow(std::vector<T>& v, std::size_t n) {
    if (v.capacity() >= n) return;
    const std::size_t size = v.size();
    v.reserve(n);
    v.resize(n);  // the new elements are written, and so the pages touched
    v.resize(size);
}

}  // namespace engine

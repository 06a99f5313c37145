/*
 * Turns the fuel gauge's float into the whole number the save holds.
 */
#include "persistence/playerDataStore.h"

#include <cmath>
#include <limits>

std::int32_t playerDataStore::TruncateFuel(float fuel) {
    if (std::isnan(fuel)) return 0;
    // A double holds both int limits exactly; a float would round the upper one.
    const double t = std::trunc(static_cast<double>(fuel));
    if (t <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (t >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

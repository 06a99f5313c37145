#pragma once
// The saved game record: everything "PlayerInfo.dat" holds, member for member
// and in the order the file declares them. The member names are part of the
// file format. PlayerInfoFile reads and writes it.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/IntDictionary.h"
#include "persistence/IntList.h"

struct playerDataStore {
    /// Content number per tile, key = flat tile index, in ascending key order.
    IntDictionary gridData;
    /// Colour index (0 hidden, 1 revealed, 2 drilled) per tile, same keys.
    IntDictionary gridColorData;
    /// Cargo counts per catalogue slot; null in a freshly made record.
    std::optional<std::vector<std::int32_t>> MineStoreValue;
    std::int32_t storeMoney = 0;
    /// Fuel left, truncated (see TruncateFuel).
    std::int32_t fuelCapacityStr = 0;
    /// Always 0: in the file but never set nor read by the game.
    std::int32_t cargoCapacityStr = 0;
    /// Hull points left.
    float healthCapacityStr = 0.0f;
    std::int32_t fuel_UGIndex = 0;
    std::int32_t cargo_UGIndex = 0;
    std::int32_t drill_UGIndex = 0;
    std::int32_t speed_UGIndex = 0;
    std::int32_t health_UGIndex = 0;
    std::int32_t cooler_UGIndex = 0;
    /// Mission progress, one entry per mission in mission-list order.
    IntList missionList;
    /// Consumables owned: pulse, repair kit, fuel pack, speed boost, teleport,
    /// semi nuke, big nuke.
    std::array<std::int32_t, 7> inventoryItemData{};
    /// x, y, z of the teleport target.
    std::array<float, 3> telePos{};
    std::int32_t isTeleportUse = 0;
    std::int32_t currentMazeNo = 0;
    std::int32_t totalOsmiumCollect = 0;

    /// The fuel figure the save stores for `fuel`: truncated toward zero, as the
    /// phone's cast to int does (37.9 -> 37, -2.5 -> -2). Values beyond the int
    /// range are clamped and NaN gives 0, where the phone's cast is undefined.
    static std::int32_t TruncateFuel(float fuel);

    bool operator==(const playerDataStore&) const = default;
};

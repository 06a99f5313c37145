#pragma once
// The saves of tests/fixtures/nrbf, written by the phone's standard .NET
// formatter: their bytes, and the records they were written from, built here
// the way the phone built them (adds in key order, one overwrite, lists and
// dictionaries made with a capacity).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/playerDataStore.h"

namespace savefixtures {

inline std::filesystem::path Path(const std::string& name) {
    return std::filesystem::path(MOLTRAX_TEST_FIXTURES) / "nrbf" / name;
}

inline std::vector<std::uint8_t> Bytes(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Text(const std::string& name) {
    std::ifstream in(Path(name));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Both dictionaries of a rows x cols mine with the fixtures' value pattern.
inline void FillGrid(playerDataStore& r, int rows, int cols) {
    for (int k = 0; k < rows * cols; ++k) {
        r.gridData.Add(k, (7 * k + k / cols) % 13);
        r.gridColorData.Add(k, (3 * k + 1) % 5);
    }
}

inline playerDataStore Tiny() {
    playerDataStore r;
    FillGrid(r, 10, 5);
    r.gridData.Set(12, 42);
    r.MineStoreValue =
        std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    r.storeMoney = 1500;
    r.fuelCapacityStr = 37;
    r.healthCapacityStr = 12.5f;
    r.fuel_UGIndex = 1;
    r.drill_UGIndex = 2;
    r.speed_UGIndex = 1;
    r.health_UGIndex = 3;
    r.missionList = IntList::WithCapacity(8);
    for (const int v : {3, 1, 4, 1, 5}) r.missionList.Add(v);
    r.inventoryItemData = {2, 0, 1, 0, 0, 3, 0};
    r.telePos = {-54.0f, 34.0f, 0.0f};
    r.isTeleportUse = 1;
    r.currentMazeNo = 2;
    r.totalOsmiumCollect = 7;
    return r;
}

inline playerDataStore Rows300() {
    playerDataStore r;
    FillGrid(r, 300, 40);
    r.MineStoreValue = std::vector<std::int32_t>{5, 0, 12, 3, 0, 0, 9, 1, 0, 0, 0, 4, 0, 2, 0, 30};
    r.storeMoney = 98765;
    r.fuelCapacityStr = 120;
    r.healthCapacityStr = 75.0f;
    r.fuel_UGIndex = 4;
    r.cargo_UGIndex = 3;
    r.drill_UGIndex = 5;
    r.speed_UGIndex = 2;
    r.health_UGIndex = 4;
    r.cooler_UGIndex = 3;
    for (int v = 10; v < 20; ++v) r.missionList.Add(v);
    r.inventoryItemData = {9, 8, 7, 6, 5, 4, 3};
    r.telePos = {12.75f, -230.5f, 0.0f};
    r.currentMazeNo = 6;
    r.totalOsmiumCollect = 321;
    return r;
}

/// A freshly made record is the default one.
inline playerDataStore Fresh() { return {}; }

inline playerDataStore Capacity() {
    playerDataStore r;
    r.gridData = IntDictionary::WithCapacity(10);
    r.gridColorData = IntDictionary::WithCapacity(10);
    r.missionList = IntList::WithCapacity(4);
    r.healthCapacityStr = 0.1f;
    return r;
}

struct Fixture {
    const char* name;
    playerDataStore (*build)();
};

inline const Fixture kAll[] = {
    {"a_tiny", Tiny}, {"b_300rows", Rows300}, {"d_fresh", Fresh}, {"f_capacity", Capacity}};

}  // namespace savefixtures

#pragma once
// One depth band of the mine: `totalItem` tiles between rows `minRow` and
// `maxRow` (counted from 1, both included; row number k is grid row k - 1)
// receive the content `mineralsIndex`. Bands are placed in list order and an
// earlier band keeps the tiles it took (MineData::MineIndexSet).

#include "world/Minerals.h"

struct MineralsSpawnRange {
    Minerals::mineralType mineralsIndex = Minerals::none;
    int totalItem = 0;
    int minRow = 1;
    int maxRow = 1;
};

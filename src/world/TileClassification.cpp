/*
 * Fills the standard lists and folds the four lists into one byte of kind bits per content number,
 * so a membership test is a single array lookup.
 */
#include "world/TileClassification.h"

TileClassification TileClassification::Standard() {
    TileClassification c;
    c.mineDataIndex = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 29, 30, 31, 32, 33};
    c.gemDataIndex = {5, 17, 18, 19, 20, 21};
    c.specialPowerDataIndex = {22, 23, 24, 25, 26};
    c.stoneDataIndex = {13, 14, 27, 28};
    c.Index();
    return c;
}

void TileClassification::Index() {
    // Clears old bits first, so a number dropped from a list loses that kind.
    kinds_.fill(0);
    const auto mark = [this](const std::vector<int>& list, unsigned char kind) {
        for (const int m : list) {
            // Numbers outside the table are skipped; a number in two lists keeps both bits,
            // mineral and stone giving 1 | 8 = 9.
            if (m >= 0 && m < Minerals::kTypeCount) kinds_[static_cast<std::size_t>(m)] |= kind;
        }
    };
    mark(mineDataIndex, kMineral);
    mark(gemDataIndex, kGem);
    mark(specialPowerDataIndex, kPower);
    mark(stoneDataIndex, kStone);
}

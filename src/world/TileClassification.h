#pragma once
// Which content numbers are minerals, gems, special powers and stones: the
// four classification lists the vehicle's data component keeps (PlayerData's
// `mineDataIndex`, `gemDataIndex`, `specialPowerDataIndex`,
// `stoneDataIndex`), read from the "PlayerData" object of
// assets/config/mine.json. The tiles classify their content by these lists;
// the scene copies them into PlayerData so both read the same data.
//
// The rest of the game expects the lists to hold minerals 1, 2, 3, 4, 6..12,
// 29..33; gems 5, 17..21 (5 is osmium); powers 22..26; stones 13, 14, 27, 28.
// A number in no list, other than the barrels 15 and 16, behaves as earth.

#include <array>
#include <vector>

#include "world/Minerals.h"

class TileClassification {
  public:
    std::vector<int> mineDataIndex;
    std::vector<int> gemDataIndex;
    std::vector<int> specialPowerDataIndex;
    std::vector<int> stoneDataIndex;

    /// The lists the game is built around (what assets/config/mine.json holds).
    static TileClassification Standard();

    /// Membership in each list; false for numbers outside 0..33. The tables
    /// behind them are rebuilt by Index() after the lists change.
    bool IsMineral(int m) const { return Has(kMineral, m); }
    bool IsGem(int m) const { return Has(kGem, m); }
    bool IsSpecialPower(int m) const { return Has(kPower, m); }
    bool IsStone(int m) const { return Has(kStone, m); }
    /// The two barrels are fuel by a fixed rule, not by a list.
    static bool IsFuel(int m) { return m == Minerals::Fuel || m == Minerals::BigFuel; }

    void Index();

  private:
    enum : unsigned char { kMineral = 1, kGem = 2, kPower = 4, kStone = 8 };
    bool Has(unsigned char kind, int m) const {
        return m >= 0 && m < Minerals::kTypeCount && (kinds_[static_cast<std::size_t>(m)] & kind);
    }
    std::array<unsigned char, Minerals::kTypeCount> kinds_{};
};

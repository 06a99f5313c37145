#include "powers/SpecialPower.h"

#include <string>

#include "engine/Log.h"
#include "powers/specialPowerManage.h"

bool SpecialPower::isLaserSpecial = false;
bool SpecialPower::isSonarSpecial = false;
bool SpecialPower::isMazeSpecial = false;
bool SpecialPower::isSuperChargeSpecial = false;

void SpecialPower::Reset() {
    isLaserSpecial = isSonarSpecial = isMazeSpecial = isSuperChargeSpecial = false;
}

void SpecialPower::MazeLevelSetforPlayer() {
    const int done = specialPowerManage::currentMazeNo;
    if (done < 0) {
        // Only a damaged save gives a negative count; the level stays as it is.
        engine::log::Warning("SpecialPower: maze count " + std::to_string(done) +
                             " is negative; the maze level is unchanged");
        return;
    }
    if (done < static_cast<int>(specialPowerManage::mazeLevelSet.size())) {
        specialPowerManage::mazeLevelNo =
            specialPowerManage::mazeLevelSet[static_cast<std::size_t>(done)];
    }
}

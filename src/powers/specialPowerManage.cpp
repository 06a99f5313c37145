#include "powers/specialPowerManage.h"

int specialPowerManage::mazeLevelNo = 0;
int specialPowerManage::currentMazeNo = 0;

void specialPowerManage::Reset() { mazeLevelNo = currentMazeNo = 0; }

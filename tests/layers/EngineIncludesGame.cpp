// Compiled as part of the engine: the engine knows nothing of the game.
#include "hud/GuiManage.h"

// Compiled as part of a game subsystem: the scene is built above them.
#include "scene/GameScene.h"

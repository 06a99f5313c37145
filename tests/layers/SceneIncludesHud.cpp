// Compiled as part of the scene: a downward include builds.
#include "engine/Scene.h"
#include "hud/GuiManage.h"

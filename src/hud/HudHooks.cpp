/*
 * Holds the one shared link, empty until wired and after Reset.
 */
#include "hud/HudHooks.h"

HudHooks::Call HudHooks::BackGameStopProcess;

void HudHooks::Reset() { BackGameStopProcess = nullptr; }

/*
 * Defines the login link, which starts empty and which Reset empties again.
 */
#include "world/MineHooks.h"

MineHooks::Call MineHooks::ShowLoginMessage;

void MineHooks::Reset() { ShowLoginMessage = nullptr; }

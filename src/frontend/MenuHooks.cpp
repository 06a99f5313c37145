/*
 * Starts the link empty and empties it again on Reset.
 */
#include "frontend/MenuHooks.h"

MenuHooks::Call MenuHooks::StopAutoLogin;

void MenuHooks::Reset() { StopAutoLogin = nullptr; }

/*
 * Opens an address through the desktop when window_ is set, and otherwise leaves it to the base
 * class; failures are only logged.
 */
#include "engine/sdl/DesktopOpenAddress.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine::sdl {

void DesktopOpenAddress::OpenOnPlatform(const std::string& address) {
    if (!window_) {
        OpenAddress::OpenOnPlatform(address);
        return;
    }
    log::Info("opening " + address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        log::Warning("could not open " + address + ": " + SDL_GetError());
    }
}

}  // namespace engine::sdl

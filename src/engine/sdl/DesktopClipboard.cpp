/*
 * Copies text to the desktop's clipboard only when window_ is set; a failed copy is logged, not
 * reported.
 */
#include "engine/sdl/DesktopClipboard.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine::sdl {

void DesktopClipboard::SetOnPlatform(const std::string& text) {
    if (window_ && SDL_SetClipboardText(text.c_str()) != 0)
        log::Warning(std::string("could not copy to the clipboard: ") + SDL_GetError());
}

}  // namespace engine::sdl

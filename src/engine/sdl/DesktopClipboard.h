#pragma once
// The desktop's clipboard: in a window the text goes on the desktop's
// clipboard (SDL_SetClipboardText); in a headless run it is only kept.

#include "engine/Clipboard.h"

namespace engine::sdl {

class DesktopClipboard final : public Clipboard {
  public:
    /// `window`: the game runs in a window on a desktop with a clipboard.
    explicit DesktopClipboard(bool window) : window_(window) {}

  protected:
    void SetOnPlatform(const std::string& text) override;

  private:
    bool window_;
};

}  // namespace engine::sdl

#pragma once
// The desktop's open-address service: in a window it asks the desktop to open
// the address (the browser, the mail program) with SDL_OpenURL; in a headless
// run it only logs it. Either way the address is recorded (OpenAddress).
// SDL_OpenURL reports success even where nothing can open addresses, so a
// failure it does report is logged and nothing more.

#include "engine/OpenAddress.h"

namespace engine::sdl {

class DesktopOpenAddress final : public OpenAddress {
  public:
    /// `window`: the game runs in a window on a desktop that can open addresses.
    explicit DesktopOpenAddress(bool window) : window_(window) {}

  protected:
    void OpenOnPlatform(const std::string& address) override;

  private:
    bool window_;
};

}  // namespace engine::sdl

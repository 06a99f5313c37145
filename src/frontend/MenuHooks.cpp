#include "frontend/MenuHooks.h"

MenuHooks::Call MenuHooks::StopAutoLogin;
MenuHooks::Call MenuHooks::OpenRatePopUp;
std::function<void(bool)> MenuHooks::SetFullScreen;
std::function<void(bool)> MenuHooks::SetDivideScreen;
MenuHooks::Call MenuHooks::EnableDisableTopController;

void MenuHooks::Reset() {
    StopAutoLogin = OpenRatePopUp = EnableDisableTopController = nullptr;
    SetFullScreen = SetDivideScreen = nullptr;
}

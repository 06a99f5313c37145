#pragma once
// The platform's open-address operation: hands a web page, a store page or a
// mail link to whatever the device opens such addresses with. The game never
// learns whether it opened, as on a phone, so Open returns nothing.
//
// Every implementation keeps the addresses it was asked to open, in order,
// so that a headless run or a test can see them. The one a window uses asks
// the desktop to open them (sdl::DesktopOpenAddress); the one returned when
// none is installed only writes a line to the log.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OpenAddress {
  public:
    virtual ~OpenAddress() = default;

    /// Remembers `address` and hands it on (see OpenOnPlatform).
    void Open(std::string_view address);
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    /// Hands the address to the platform. The default logs it and opens nothing.
    virtual void OpenOnPlatform(const std::string& address);

  private:
    std::vector<std::string> opened_;
};

/// The open-address service of this run (see prefs() for how slots work).
OpenAddress& openAddress();

/// Makes `service` (not owned; nullptr for none) current; returns the one it replaces.
OpenAddress* SetCurrent(OpenAddress* service);

}  // namespace engine

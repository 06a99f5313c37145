#pragma once
// The platform's clipboard, for text the player pastes elsewhere (the share
// text). Every implementation keeps the last text it was given, so that a
// headless run or a test can see it. The one a window uses puts it on the
// desktop's clipboard (sdl::DesktopClipboard); the one returned when none is
// installed only keeps it.

#include <string>
#include <string_view>

namespace engine {

class Clipboard {
  public:
    virtual ~Clipboard() = default;

    /// Remembers `text` and hands it on (see SetOnPlatform).
    void SetText(std::string_view text);
    /// The last text set; empty before any.
    const std::string& text() const { return text_; }

  protected:
    /// Hands the text to the platform. The default keeps it here only.
    virtual void SetOnPlatform(const std::string& text);

  private:
    std::string text_;
};

/// The clipboard of this run (see prefs() for how slots work). With none
/// installed, one that only keeps the text lives as long as the program.
Clipboard& clipboard();

/// Makes `service` (not owned; nullptr for none) current; returns the one it replaces.
Clipboard* SetCurrent(Clipboard* service);

}  // namespace engine

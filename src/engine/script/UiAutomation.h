#pragma once
// What a play script needs of the UI system: finding a control by the name of
// its handler (as a player would find it on screen) and typing into a field.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class UiAutomation {
  public:
    virtual ~UiAutomation() = default;

    /// The centre, in screen pixels from the top-left corner, of the visible,
    /// interactable control whose click handler is named `handler`, if a
    /// pointer pressed there would reach it (no panel lies over it). Otherwise
    /// nullopt, with the reason in `why`.
    virtual std::optional<Vec2> LocateControl(std::string_view handler, std::string& why) = 0;

    /// The handlers of every control a press could reach now (those that
    /// LocateControl finds), sorted, each once: what the player can press.
    virtual std::vector<std::string> ReachableControls() = 0;

    /// Types `text` into the visible, interactable input field named
    /// `fieldOrHandler` (its object's name or its handler's), replacing its
    /// text and ending the edit as a player would. False, with `why`, if there
    /// is no such field.
    virtual bool TypeText(std::string_view fieldOrHandler, std::string_view text,
                          std::string& why) = 0;
};

}  // namespace engine

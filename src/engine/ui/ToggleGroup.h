#pragma once
// Keeps at most one of its toggles on, and exactly one unless
// `allowSwitchOff`. Toggles join with Toggle::SetGroup and count while they
// are active and enabled.

#include <vector>

#include "engine/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    /// Switches every toggle off, even where the group allows none.
    void SetAllTogglesOff(bool notify = true);
    /// Switches the first toggle on if none is and one must be, and all but
    /// the first that is on off if several are.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

    // Called by the toggles.
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    void NotifyToggleOn(Toggle& t, bool notify);

  private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui

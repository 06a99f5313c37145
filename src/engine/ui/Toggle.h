#pragma once
// An on/off switch; a click flips it. In a toggle group, switching one on
// switches the others off, and (unless the group allows none) the one that
// is on cannot be switched off: it stays on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    /// The mark shown while the toggle is on (hidden by its tint while off).
    ComponentRef<Graphic> graphic;
    /// Called with the new state each time it changes.
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Switches the toggle (see the group's rules above) and tells the
    /// listeners if its state changed: first those of the toggles the group
    /// switched off, then its own.
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const;
    /// Joins `g` (nullptr: leaves its group).
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(const PointerEventData& e) override;
    void Awake() override { ShowMark(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Set(bool on, bool notify);
    void ShowMark();

    bool isOn_ = false;
    ComponentRef<ToggleGroup> group_;
};

}  // namespace engine::ui

/*
 * Keeps a switch's state, its mark and its group in step. Every change of state goes through Set,
 * which stores it, lets an active group overrule it, shows the mark and only then calls the
 * toggle's own listeners. Enabling registers the toggle with its group and disabling takes it out.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        // Registering comes first, so the group counts this toggle as on while it switches the
        // others off.
        g->RegisterToggle(*this);
        if (isOn_) g->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
    ShowMark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::Set(bool on, bool notify) {
    const bool was = isOn_;
    // Stored before the group is asked: the others must see this one on, or the last of them would
    // refuse to go off.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The group decides: switching on switches the others off, and the
        // last one on stays on unless the group allows none.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowMark();
    if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.get()) mark->setTint({1, 1, 1, isOn_ ? 1.f : 0.f});
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

}  // namespace engine::ui

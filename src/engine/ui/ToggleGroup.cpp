/*
 * Holds the registered toggles of a group and limits how many are on. The toggles drive it:
 * Toggle::Set calls NotifyToggleOn, which switches the others off through their own setters and so
 * comes back into Set. That ends there, because a toggle going off does not notify the group while
 * another is on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle& t) {
    // SetGroup and OnEnable may both register the same toggle; it is kept once.
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) { std::erase(toggles_, &t); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& t, bool notify) {
    // A copy: a listener may switch toggles in or out of the group.
    const std::vector<Toggle*> others = toggles_;
    for (Toggle* other : others) {
        if (other == &t || !other->isOn()) continue;
        if (notify)
            other->setIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // While this is set, Toggle::Set lets the last toggle go off. Listeners called from the loop
    // see the changed value too.
    allowSwitchOff = true;
    const std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) {
        if (notify)
            t->setIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->setIsOn(true);
    const std::vector<Toggle*> on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->setIsOn(false);
}

}  // namespace engine::ui

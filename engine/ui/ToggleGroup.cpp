/*
 * Keeps plain pointers to toggles in the order they registered. When one comes on, Toggle::Set
 * calls NotifyToggleOn to switch the rest off; before turning one off, Set asks IsOnlyOne whether
 * another is still on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles.begin(), toggles.end(), &t) == toggles.end()) toggles.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles, &t); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles)
        if (t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::IsOnlyOne(const Toggle& t) const {
    for (Toggle* other : toggles)
        if (other != &t && other->isOn()) return false;
    return true;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy: a listener may change the group.
    std::vector<Toggle*> others = toggles;
    for (Toggle* t : others)
        if (t != &toggle && t->isOn()) {
            // Written directly and not through Toggle::Set, which skips the check for the last one
            // on and a further call into the group.
            t->on = false;
            t->ShowGraphic(false);
            if (notify) t->onValueChanged.Invoke(false);
        }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Otherwise Toggle::Set would refuse to turn off the last one still on in an active group.
    allowSwitchOff = true;
    std::vector<Toggle*> all = toggles;
    for (Toggle* t : all) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn() || toggles.empty()) return;
    toggles.front()->SetIsOn(true);
}

void ToggleGroup::OnDestroy() {
    // Drops each listed toggle's reference, so none of them still points at this group.
    for (Toggle* t : toggles) t->groupRef.Reset();
    toggles.clear();
}

}  // namespace eng

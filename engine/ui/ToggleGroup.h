#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).

#include "engine/scene/Component.h"

#include <vector>

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles; }
    void SetAllTogglesOff(bool notify = true);
    // Turns the others off when toggle comes on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // Without allowSwitchOff, turns the first one on when none is.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    bool IsOnlyOne(const Toggle& t) const;

    std::vector<Toggle*> toggles;
};

}  // namespace eng

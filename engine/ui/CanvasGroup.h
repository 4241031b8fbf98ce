#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree, multiplied down the tree (a group
// with ignoreParentGroups starts afresh).

#include "engine/scene/Component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    float alpha() const { return alphaValue; }
    void SetAlpha(float a);
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool v);
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups from this object up let controls react.
    static bool AllowsInteraction(const GameObject& object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float alphaValue = 1.0f;
    bool interactableValue = true;
};

}  // namespace eng

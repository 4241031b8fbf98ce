/*
 * While enabled, a group is registered on its RectTransform, so walks up the tree read a pointer
 * instead of searching components. Enabling and disabling also notify a layout change. Changing
 * interactivity refreshes the Selectables below, and AllowsInteraction answers by climbing from an
 * object.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

void CanvasGroup::SetAlpha(float a) { alphaValue = math::Clamp01(a); }

void CanvasGroup::SetInteractable(bool v) {
    if (interactableValue == v) return;
    interactableValue = v;
    // Controls below show their disabled look at once.
    for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>(false)) s->RefreshTransition(true);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const CanvasGroup* g = nullptr;
        if (auto* rt = dynamic_cast<const RectTransform*>(t))
            g = rt->group;
        else
            g = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is skipped as if absent, so groups above it still count.
        if (!g || !g->isActiveAndEnabled()) continue;
        if (!g->interactableValue) return false;
        if (g->ignoreParentGroups) return true;
    }
    return true;
}

void CanvasGroup::Awake() { RectTransform::Ensure(gameObject()); }

void CanvasGroup::OnEnable() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        rt->group = this;
        rt->NotifyLayoutChanged();
    }
}

void CanvasGroup::OnDisable() {
    // Cleared only while it still points here, so a group registered since is kept.
    if (auto* rt = dynamic_cast<RectTransform*>(&transform()); rt && rt->group == this) {
        rt->group = nullptr;
        rt->NotifyLayoutChanged();
    }
}

}  // namespace eng

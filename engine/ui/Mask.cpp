/*
 * Registers the mask on its object's RectTransform while enabled, and has the canvases above walk
 * again on each change.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Mask::Awake() { RectTransform::Ensure(gameObject()); }

void Mask::OnEnable() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        rt->mask = this;
        rt->NotifyLayoutChanged();
    }
}

void Mask::OnDisable() {
    // Another mask may have taken the slot since; leave that one registered.
    if (auto* rt = dynamic_cast<RectTransform*>(&transform()); rt && rt->mask == this) {
        rt->mask = nullptr;
        rt->NotifyLayoutChanged();
    }
}

}  // namespace eng

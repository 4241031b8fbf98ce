/*
 * Works through the rectMask slot of the object's RectTransform, filled while enabled; each change
 * makes the canvases above walk again.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void RectMask2D::Awake() { RectTransform::Ensure(gameObject()); }

void RectMask2D::OnEnable() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        rt->rectMask = this;
        rt->NotifyLayoutChanged();
    }
}

void RectMask2D::OnDisable() {
    // Clears the slot only if it is still this mask's.
    if (auto* rt = dynamic_cast<RectTransform*>(&transform()); rt && rt->rectMask == this) {
        rt->rectMask = nullptr;
        rt->NotifyLayoutChanged();
    }
}

}  // namespace eng

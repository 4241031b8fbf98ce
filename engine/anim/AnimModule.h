#pragma once
// Start-up registration of the animation module: the Animator component and its template
// fields. "controller" is the address of a controller asset ("anim/RightHand") or an inline
// controller description; "speed" and "unscaledTime" as on the component.

namespace eng {

class ComponentRegistry;

void RegisterAnim(ComponentRegistry& registry);

}  // namespace eng

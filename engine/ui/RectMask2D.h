#pragma once
// Clips the children to this object's rectangle (in canvas space, so a rotated mask clips to
// its bounds). Children wholly outside are not drawn at all, and pointers outside miss them.

#include "engine/scene/Component.h"

namespace eng {

class RectMask2D : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng

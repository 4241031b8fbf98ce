#pragma once
// Clips the children to this object's rectangle. The object's own graphic is the mask's look and
// draws only with showMaskGraphic. (Clipping is by the rectangle, not the graphic's shape.)

#include "engine/scene/Component.h"

namespace eng {

class Mask : public Component {
public:
    bool showMaskGraphic = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng

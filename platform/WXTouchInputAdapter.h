#pragma once
// Placed on a scene object in WeChat mini-game editions: adds that platform's touch input
// override when the build has it. Other editions do nothing.

#include "engine/scene/Component.h"

namespace Vorlix {

class WXTouchInputAdapter : public eng::Component {
public:
    static constexpr const char* kOverrideType = "WXTouchInputOverride,Wx";
    void Awake() override;
};

}  // namespace Vorlix

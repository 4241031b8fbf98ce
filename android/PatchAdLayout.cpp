#include "android/PatchAdLayout.h"

#include <algorithm>

namespace Vorlix {

PatchAdLayout PatchAdLayout::FromScreenBox(const std::string& scene, PatchAdType type, float x, float y, float width, float height) {
    PatchAdLayout layout;
    layout.sceneId = scene;
    layout.type = static_cast<int32_t>(type);
    // Width and height are scaled, not clamped, as the Java side expects them.
    layout.width = width * 100;
    layout.height = height * 100;
    layout.posx = std::clamp(x, 0.0f, 1.0f) * 100;
    layout.posy = std::clamp(1 - (y + height), 0.0f, 1.0f) * 100;
    return layout;
}

}  // namespace Vorlix

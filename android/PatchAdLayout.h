#pragma once
// The box of a patch advert as the Java side takes it: percentages of the screen, the position
// being the box's left edge and its bottom edge measured from the screen's bottom.

#include "platform/ChannelEnums.h"
#include "platform/VoJsonCodec.h"

#include <string>

namespace Vorlix {

struct PatchAdLayout {
    NullableText sceneId;
    int32_t type = 0;
    float width = 0;
    float height = 0;
    float posx = 0;
    float posy = 0;

    // From the game's box in normalised screen coordinates (origin top-left, y downwards).
    static PatchAdLayout FromScreenBox(const std::string& scene, PatchAdType type, float x, float y, float width, float height);

    static constexpr auto JsonFields() {
        using T = PatchAdLayout;
        return std::tuple{JsonField("sceneId", &T::sceneId), JsonField("type", &T::type), JsonField("width", &T::width),
                          JsonField("height", &T::height), JsonField("posx", &T::posx), JsonField("posy", &T::posy)};
    }
};

}  // namespace Vorlix

/*
 * Setting a level also resets the post-processing switch, replacing any earlier SetPostProcessing.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace eng {

void QualitySettings::SetLevel(int value) {
    tier = std::clamp(value, 0, 3);
    post = tier >= 2;
}

}  // namespace eng

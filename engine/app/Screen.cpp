/*
 * Stores the drawable size, raising each side to at least 1.
 */
#include "engine/app/Screen.h"

#include <algorithm>

namespace eng {

void Screen::SetSize(int width, int height) {
    w = std::max(width, 1);
    h = std::max(height, 1);
}

}  // namespace eng

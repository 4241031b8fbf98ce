#pragma once
// Reading a texture's colour on the CPU between pixel centres (colour pickers, hit tests).

#include "engine/math/Math.h"

namespace eng {

class Texture;

// The colour at (u, v), 0..1 with v up from the bottom row, blended from the four nearest pixel
// centres; outside the texture it clamps to the edge. An empty texture answers clear.
Color SampleBilinear(const Texture& texture, float u, float v);

}  // namespace eng

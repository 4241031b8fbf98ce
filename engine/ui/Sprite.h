#pragma once
// A picture inside a texture: its rectangle in pixels, its 9-slice borders and its pivot.

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <string>

namespace eng {

class Texture;

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec4 border = {0, 0, 0, 0},
           Vec2 pivot = {0.5f, 0.5f});

    const std::string& name() const { return spriteName; }
    const std::shared_ptr<Texture>& texture() const { return tex; }
    // In texture pixels, origin at the texture's bottom-left.
    const Rect& rect() const { return pixels; }
    // Left, bottom, right, top, in pixels.
    const Vec4& border() const { return borderPx; }
    bool hasBorder() const { return borderPx != Vec4(0); }
    const Vec2& pivot() const { return pivotValue; }
    // The rectangle in uv space (0..1, v up).
    Rect uvRect() const;

private:
    std::string spriteName;
    std::shared_ptr<Texture> tex;
    Rect pixels;
    Vec4 borderPx;
    Vec2 pivotValue;
};

}  // namespace eng

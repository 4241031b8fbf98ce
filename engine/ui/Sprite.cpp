/*
 * Stores a sprite's parts and derives its uv rectangle by dividing pixels by the texture size; a
 * missing or zero-sized texture divides by 1, avoiding division by zero.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace eng {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec4 border, Vec2 pivot)
    : spriteName(std::move(name)), tex(std::move(texture)), pixels(pixelRect), borderPx(border), pivotValue(pivot) {}

Rect Sprite::uvRect() const {
    float w = tex && tex->width() > 0 ? float(tex->width()) : 1.0f;
    float h = tex && tex->height() > 0 ? float(tex->height()) : 1.0f;
    return {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

}  // namespace eng

#pragma once
// The built-in UI kit, drawn at start-up into one atlas ("builtin"): flat, anti-aliased shapes
// that 9-slice cleanly. Sprites: "white", "rounded" (radius 16), "roundedSmall" (radius 8),
// "pill", "circle", "ring", "outline" (a rounded frame) and "shadow" (a soft rounded blur).

#include <memory>

namespace eng {

class SpriteAtlas;

class UiKit {
public:
    static std::shared_ptr<SpriteAtlas> Build();
};

}  // namespace eng

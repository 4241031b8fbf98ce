#pragma once
// A sprite drawn simple (stretched), sliced (9-slice borders kept at their size) or filled
// (horizontal, vertical, radial 90/180/360 by fillAmount from fillOrigin). Without a sprite it
// is a flat rectangle in its colour. Sprites come from atlases by name.

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class ComponentRegistry;
class Sprite;

enum class ImageType : uint8_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };  // Tiled draws as Sliced
enum class FillMethod : uint8_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    // Origins: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3;
    // Radial360 Bottom 0, Right 1, Top 2, Left 3.
    const std::shared_ptr<Sprite>& sprite() const;
    void SetSprite(std::shared_ptr<Sprite> s);
    // By name from the image's atlas (or the default one); false with a log line when missing.
    bool SetSprite(std::string_view spriteName);
    const std::string& atlas() const { return atlasAddress; }
    void SetAtlas(std::string address);

    ImageType type() const { return imageType; }
    void SetType(ImageType t);
    FillMethod fillMethod() const { return method; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return amount; }
    void SetFillAmount(float value);
    int fillOrigin() const { return origin; }
    void SetFillOrigin(int value);
    bool fillClockwise() const { return clockwise; }
    void SetFillClockwise(bool value);
    bool fillCenter() const { return center; }
    void SetFillCenter(bool value);
    bool preserveAspect() const { return keepAspect; }
    void SetPreserveAspect(bool value);

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    const Texture* mainTexture() const override;
    // Pointers hit only where the sprite's alpha is at least this (0: the whole rectangle).
    // Reads the sprite's pixels on the CPU.
    float alphaHitTestMinimumThreshold = 0;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend void RegisterUi(ComponentRegistry&);

    void ResolvePending() const;
    Rect DrawRect() const;
    void Simple(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c);
    void Sliced(VertexHelper& vh, const Rect& r, Color32 c);
    void Filled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c);
    void Radial(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c, Vec2 centre, float startDeg, float sweepDeg);

    mutable std::shared_ptr<Sprite> spriteRef;
    mutable std::string pendingName;  // a sprite name still to look up
    std::string atlasAddress;
    ImageType imageType = ImageType::Simple;
    FillMethod method = FillMethod::Radial360;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
    bool center = true;
    bool keepAspect = false;
};

}  // namespace eng

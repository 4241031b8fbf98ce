#pragma once
// A textured quad in the world (signs, decals, glows), centred on the object, in its XY plane or
// turned to face the camera. Sprites with the same texture draw in one instanced call.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace eng {

class ComponentRegistry;
class Texture;
class Material;
class Mesh;

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Texture> texture;
    Color color = Color::White();
    // World size; a zero component follows the texture's aspect (height 1 when both are zero).
    Vec2 size{0, 0};
    bool billboard = false;
    bool additive = false;
    int sortingOrder = 0;

    Vec2 WorldSize() const;
    // The unit quad every sprite draws with, and the material for this sprite's texture and blend.
    static const std::shared_ptr<Mesh>& QuadMesh();
    const std::shared_ptr<Material>& DrawMaterial() const;

    void OnEnable() override;
    void OnDisable() override;
    ~SpriteRenderer() override;

private:
    mutable std::shared_ptr<Material> drawMaterial;
    mutable const Texture* materialTexture = nullptr;
    mutable bool materialAdditive = false;
};

}  // namespace eng

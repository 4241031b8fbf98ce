#pragma once
// Text in the world (signs, debug labels) from a built-in stroke font, flat in the object's XY
// plane or facing the camera. The mesh is rebuilt only when the text or its layout changes.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace eng {

class ComponentRegistry;
class Mesh;
class Material;

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    // Height of a capital letter in world units.
    float characterSize = 0.5f;
    TextAlignment alignment = TextAlignment::Center;
    bool billboard = false;

    // The glyph quads for the current text, centred vertically on the object.
    const std::shared_ptr<Mesh>& TextGeometry() const;
    static const std::shared_ptr<Material>& DrawMaterial();

    void OnEnable() override;
    void OnDisable() override;
    ~TextMesh() override;

private:
    mutable std::shared_ptr<Mesh> geometry;
    mutable std::string builtText;
    mutable float builtSize = -1;
    mutable TextAlignment builtAlignment = TextAlignment::Left;
};

}  // namespace eng

#pragma once
// Named colour, float, vector and texture values: the properties of a material, the defaults a
// shader declares, and the per-renderer overrides.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Texture;

enum class PropertyType : uint8_t { Color, Float, Vector, Texture };

struct MaterialProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    Vec4 value{0, 0, 0, 0};
    std::shared_ptr<Texture> texture;
};

class MaterialProperties {
public:
    void SetColor(std::string_view name, const Color& c);
    void SetFloat(std::string_view name, float v);
    void SetVector(std::string_view name, const Vec4& v);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);

    const MaterialProperty* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Remove(std::string_view name);
    void Clear();
    bool Empty() const { return entries.empty(); }
    const std::vector<MaterialProperty>& Entries() const { return entries; }
    // Bumped on every change.
    uint32_t Version() const { return version; }

private:
    MaterialProperty& Slot(std::string_view name, PropertyType type);

    std::vector<MaterialProperty> entries;
    uint32_t version = 1;
};

}  // namespace eng

/*
 * Stores named values in a list searched from the front, with one entry per name. The setters go
 * through Slot, which finds or appends the entry, sets its type and bumps the version. Comparing
 * versions is enough to notice a change.
 */
#include "engine/render/MaterialProperties.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {

MaterialProperty& MaterialProperties::Slot(std::string_view name, PropertyType type) {
    // Counts every set, even one that writes the value already there.
    ++version;
    for (MaterialProperty& p : entries)
        if (p.name == name) {
            p.type = type;
            return p;
        }
    entries.push_back({std::string(name), type, {}, nullptr});
    // The reference holds only until the list grows again, so the setters use it at once.
    return entries.back();
}

void MaterialProperties::SetColor(std::string_view name, const Color& c) { Slot(name, PropertyType::Color).value = c.ToVec4(); }
void MaterialProperties::SetFloat(std::string_view name, float v) { Slot(name, PropertyType::Float).value = Vec4(v, 0, 0, 0); }
void MaterialProperties::SetVector(std::string_view name, const Vec4& v) { Slot(name, PropertyType::Vector).value = v; }
void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    Slot(name, PropertyType::Texture).texture = std::move(t);
}

const MaterialProperty* MaterialProperties::Find(std::string_view name) const {
    for (const MaterialProperty& p : entries)
        if (p.name == name) return &p;
    return nullptr;
}

void MaterialProperties::Remove(std::string_view name) {
    auto it = std::remove_if(entries.begin(), entries.end(), [&](const MaterialProperty& p) { return p.name == name; });
    // Removing an absent name leaves the version alone.
    if (it != entries.end()) {
        entries.erase(it, entries.end());
        ++version;
    }
}

void MaterialProperties::Clear() {
    if (entries.empty()) return;
    entries.clear();
    ++version;
}

}  // namespace eng

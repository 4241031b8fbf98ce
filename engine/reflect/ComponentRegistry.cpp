/*
 * Looks up component types, their fields and messages, and template node keys by name. The finders
 * answer null for an unknown name and log nothing, so reporting is up to the caller.
 */
#include "engine/reflect/ComponentRegistry.h"

namespace eng {

// A linear search in registration order: of two fields with one name, the first is found.
const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MessageHandler* ComponentType::FindMessage(std::string_view method) const {
    auto it = messages.find(method);
    return it == messages.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

// The name is passed by address; map nodes do not move, so later registrations leave it valid.
Component* ComponentRegistry::Add(GameObject& object, std::string_view typeName) const {
    const ComponentType* t = Find(typeName);
    if (!t) return nullptr;
    return object.AddComponent(t->create(), t->callMask, &t->name);
}

// The pointers lead into the registry and must not outlive it.
std::vector<const ComponentType*> ComponentRegistry::Types() const {
    std::vector<const ComponentType*> out;
    out.reserve(types.size());
    for (const auto& [name, type] : types) out.push_back(&type);
    return out;
}

void ComponentRegistry::RegisterNodeKey(std::string key, NodeReader reader) { nodeKeys[std::move(key)] = std::move(reader); }

const ComponentRegistry::NodeReader* ComponentRegistry::FindNodeKey(std::string_view key) const {
    auto it = nodeKeys.find(key);
    return it == nodeKeys.end() ? nullptr : &it->second;
}

}  // namespace eng

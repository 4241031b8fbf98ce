/*
 * Maps class names to factories and makes objects from them. CreateObject does the lookup and logs
 * failures; the Create template in the header builds on it, adds the type check and reports a
 * mismatch through LogWrongType.
 */
#include "engine/reflect/ClassRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

// An empty factory is refused here because calling it later would throw. Adding a known name
// replaces its factory.
void ClassRegistry::Add(std::string fullName, Factory factory) {
    if (!factory) {
        Log::Error("ClassRegistry", "no factory given for class {}", fullName);
        return;
    }
    factories.insert_or_assign(std::move(fullName), std::move(factory));
}

void ClassRegistry::Remove(std::string_view fullName) {
    if (auto it = factories.find(fullName); it != factories.end()) factories.erase(it);
}

bool ClassRegistry::Contains(std::string_view fullName) const { return factories.find(fullName) != factories.end(); }

std::unique_ptr<Creatable> ClassRegistry::CreateObject(std::string_view fullName) const {
    auto it = factories.find(fullName);
    if (it == factories.end()) {
        Log::Error("ClassRegistry", "no class named {} is registered", fullName);
        return nullptr;
    }
    // A factory may return null; the caller then gets null as for an unknown name.
    std::unique_ptr<Creatable> object = it->second();
    if (!object) Log::Error("ClassRegistry", "the factory of {} made nothing", fullName);
    return object;
}

void ClassRegistry::LogWrongType(std::string_view fullName, const std::type_info& wanted) {
    Log::Error("ClassRegistry", "class {} is not a {}", fullName, DemangledShortName(wanted.name()));
}

// Built on first use, so registration may run during static initialisation.
ClassRegistry& ClassRegistry::Global() {
    static ClassRegistry registry;
    return registry;
}

}  // namespace eng

#pragma once
// The core framework's components, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterCore(eng::ComponentRegistry& registry);

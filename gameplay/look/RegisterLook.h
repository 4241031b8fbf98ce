#pragma once
// The motorbike's paint and decals, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterLook(eng::ComponentRegistry& registry);

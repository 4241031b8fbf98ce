#pragma once
// The motorbike's engine sound, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterSound(eng::ComponentRegistry& registry);

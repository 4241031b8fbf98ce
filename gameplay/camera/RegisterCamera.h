#pragma once
// The ride's cameras and shakes, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterCamera(eng::ComponentRegistry& registry);

#pragma once
// The road assembly, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterRoad(eng::ComponentRegistry& registry);

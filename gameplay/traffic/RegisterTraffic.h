#pragma once
// The traffic spawner and the traffic cars, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterTraffic(eng::ComponentRegistry& registry);

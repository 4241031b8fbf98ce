#pragma once
// The run controller and the small components of the game scene, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterRun(eng::ComponentRegistry& registry);

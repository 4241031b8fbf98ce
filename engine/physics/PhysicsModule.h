#pragma once
// Start-up registration of the physics module: its components and their template fields, and
// the world's fixed-step hook on the current engine.

namespace eng {

class ComponentRegistry;

void RegisterPhysics(ComponentRegistry& registry);

}  // namespace eng

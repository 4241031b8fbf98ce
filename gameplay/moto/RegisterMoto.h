#pragma once
// The player's motorbike, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterMoto(eng::ComponentRegistry& registry);

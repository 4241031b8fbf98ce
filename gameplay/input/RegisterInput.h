#pragma once
// The player's input and the HUD's touch buttons, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterInput(eng::ComponentRegistry& registry);

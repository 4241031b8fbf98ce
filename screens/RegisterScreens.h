#pragma once
// The screens and the showcase tools, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterScreens(eng::ComponentRegistry& registry);

#pragma once
// Every gameplay and screen component, for templates and scenes.

namespace eng {
class ComponentRegistry;
}

void RegisterGameplay(eng::ComponentRegistry& registry);

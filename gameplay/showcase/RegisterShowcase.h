#pragma once

namespace eng {
class ComponentRegistry;
}

// The main-menu showcase: SceneMainCtrol, MainMouseOrbit, PaletteColor.
void RegisterShowcase(eng::ComponentRegistry& registry);

/*
 * Keeps enabled overlays listed in RenderWorld. The destructor may repeat OnDisable's removal,
 * since Remove ignores absent items.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace eng {

void ScreenOverlay::OnEnable() { RenderWorld::Get().overlays.Add(this); }
void ScreenOverlay::OnDisable() { RenderWorld::Get().overlays.Remove(this); }
ScreenOverlay::~ScreenOverlay() { RenderWorld::Get().overlays.Remove(this); }

}  // namespace eng

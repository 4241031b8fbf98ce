/*
 * Lists volumes in RenderWorld while they are enabled and picks the one that applies. Removal is
 * repeated in the destructor, so the list keeps no pointer to a destroyed volume.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderWorld.h"

namespace eng {

void PostProcessVolume::OnEnable() { RenderWorld::Get().volumes.Add(this); }
void PostProcessVolume::OnDisable() { RenderWorld::Get().volumes.Remove(this); }
PostProcessVolume::~PostProcessVolume() { RenderWorld::Get().volumes.Remove(this); }

PostProcessVolume* PostProcessVolume::Active() {
    if (!QualitySettings::postProcessing()) return nullptr;
    PostProcessVolume* best = nullptr;
    for (PostProcessVolume* v : RenderWorld::Get().volumes.Items()) {
        if (!v->isGlobal) continue;
        // With equal priorities the one listed first wins.
        if (!best || v->priority > best->priority) best = v;
    }
    return best;
}

}  // namespace eng

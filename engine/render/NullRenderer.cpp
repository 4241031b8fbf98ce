/*
 * Fills the frame statistics from the sizes of the RenderWorld lists and draws nothing. The stats
 * are reset on every call, so counts never add up across frames, and a pixel read leaves an empty
 * result and returns false.
 */
#include "engine/render/NullRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>

namespace eng {

void NullRenderer::RenderFrame(int width, int height) {
    const RenderWorld& w = RenderWorld::Get();
    stats = {};
    // A size of 0 x 0 is scaled as 1 x 1.
    ScaledViewSize(std::max(width, 1), std::max(height, 1), stats.viewWidth, stats.viewHeight);
    stats.cameras = int(w.cameras.Size());
    stats.objects = int(w.meshRenderers.Size() + w.sprites.Size() + w.texts.Size() + w.particleSystems.Size() + w.flares.Size());
    for (const ParticleSystem* p : w.particleSystems.Items()) stats.particles += p->particleCount();
}

bool NullRenderer::ReadPixels(FramePixels& out) {
    out = {};
    Log::Warning("render", "no pixels to read: the headless renderer draws nothing (use --offscreen or a window)");
    return false;
}

}  // namespace eng

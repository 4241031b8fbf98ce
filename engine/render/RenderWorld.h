#pragma once
// The enabled render components, kept in lists as they are enabled and disabled, so a frame
// walks only what draws. Process-wide, like Time; components leave on disable and destruction.

#include <algorithm>
#include <vector>

namespace eng {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class LensFlare;
class SpriteRenderer;
class TextMesh;
class ScreenOverlay;
class PostProcessVolume;
class WorldBend;

template <class T>
class RenderList {
public:
    void Add(T* c) {
        if (std::find(items.begin(), items.end(), c) == items.end()) items.push_back(c);
    }
    void Remove(T* c) {
        auto it = std::find(items.begin(), items.end(), c);
        if (it == items.end()) return;
        *it = items.back();
        items.pop_back();
    }
    const std::vector<T*>& Items() const { return items; }
    size_t Size() const { return items.size(); }
    // Components of the kind that exist, enabled or not (for kinds that count them): the list
    // keeps room for all, so enabling pooled ones mid-run never grows it.
    void Created() {
        if (++existing > items.capacity()) items.reserve(std::max(existing, items.capacity() * 2));
    }
    void Destroyed() { existing -= existing > 0 ? 1 : 0; }
    size_t Existing() const { return existing; }

private:
    std::vector<T*> items;
    size_t existing = 0;
};

class RenderWorld {
public:
    static RenderWorld& Get();

    RenderList<Camera> cameras;
    RenderList<Light> lights;
    RenderList<MeshRenderer> meshRenderers;
    RenderList<ParticleSystem> particleSystems;
    RenderList<LensFlare> flares;
    RenderList<SpriteRenderer> sprites;
    RenderList<TextMesh> texts;
    RenderList<ScreenOverlay> overlays;
    RenderList<PostProcessVolume> volumes;
    RenderList<WorldBend> bends;
};

}  // namespace eng

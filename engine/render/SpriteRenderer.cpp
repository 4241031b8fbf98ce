/*
 * Registers enabled sprites with the RenderWorld and works out what each is drawn with: a shared
 * unit quad, a world size and a material. Materials are shared through a static cache of weak
 * references, so the sprites' own drawMaterial pointers keep an entry alive, not the cache.
 * DrawMaterial compares the current texture and blend with the pair it last used, so changing
 * either field takes effect at the next call.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

#include <map>

namespace eng {

void SpriteRenderer::OnEnable() { RenderWorld::Get().sprites.Add(this); }
void SpriteRenderer::OnDisable() { RenderWorld::Get().sprites.Remove(this); }
// Covers a sprite destroyed without OnDisable, so the list keeps no pointer to it.
SpriteRenderer::~SpriteRenderer() { RenderWorld::Get().sprites.Remove(this); }

Vec2 SpriteRenderer::WorldSize() const {
    float aspect = texture && texture->height() > 0 ? float(texture->width()) / float(texture->height()) : 1.0f;
    if (size.x > 0 && size.y > 0) return size;
    // With a 200x100 texture the aspect is 2: size {3, 0} gives {3, 1.5}, {0, 3} gives {6, 3} and
    // {0, 0} gives {2, 1}.
    if (size.x > 0) return {size.x, size.x / aspect};
    if (size.y > 0) return {size.y * aspect, size.y};
    return {aspect, 1.0f};
}

const std::shared_ptr<Mesh>& SpriteRenderer::QuadMesh() {
    static const std::shared_ptr<Mesh> quad = [] {
        MeshBuilder b;
        b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
        return b.Build("SpriteQuad");
    }();
    return quad;
}

const std::shared_ptr<Material>& SpriteRenderer::DrawMaterial() const {
    // One material per texture and blend, shared by every sprite showing it.
    static std::map<std::pair<const Texture*, bool>, std::weak_ptr<Material>> cache;
    if (drawMaterial && materialTexture == texture.get() && materialAdditive == additive) return drawMaterial;
    auto key = std::make_pair(texture.get(), additive);
    drawMaterial = cache[key].lock();
    if (!drawMaterial) {
        // Drops entries whose sprites are gone, including the empty one the lookup above has just
        // inserted for this key; it is stored again below.
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
        drawMaterial = std::make_shared<Material>(ShaderLibrary::Find("Unlit"), "Sprite");
        drawMaterial->state.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
        drawMaterial->state.cull = CullMode::Off;
        drawMaterial->state.zWrite = false;
        drawMaterial->state.queue = RenderQueue::Transparent;
        drawMaterial->SetMainTexture(texture);
        cache[key] = drawMaterial;
    }
    materialTexture = texture.get();
    materialAdditive = additive;
    return drawMaterial;
}

}  // namespace eng

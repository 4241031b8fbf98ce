#include "engine/ui/CanvasBatcher.h"

#include "engine/ui/Graphic.h"

namespace eng {

namespace {

Color32 Multiply(Color32 c, const Color& m) {
    auto mul = [](uint8_t v, float f) { return uint8_t(float(v) * f + 0.5f); };
    return {mul(c.r, m.r), mul(c.g, m.g), mul(c.b, m.b), mul(c.a, m.a)};
}

}  // namespace

void CanvasBatcher::Build(const std::vector<CanvasDrawItem>& items) {
    ++version;
    vertices.clear();
    indices.clear();
    draws.clear();
    open.clear();
    size_t listsUsed = 0;

    for (const CanvasDrawItem& item : items) {
        const Graphic& g = *item.graphic;
        const auto& verts = g.CanvasVertices();
        const auto& local = g.mesh.Indices();
        if (verts.empty() || local.empty() || item.tint.a <= 0.0f) continue;
        Rect bounds = g.CanvasBounds();
        if (item.clipped) {
            if (!bounds.Overlaps(item.clip)) continue;  // wholly clipped away
            bounds = bounds.Intersect(item.clip);
        }
        const Texture* tex = nullptr;
        for (const CanvasVertex& v : verts)
            if (v.kind == UiVertexKind::Textured) {
                tex = g.mainTexture();
                break;
            }
        const Material* mat = g.material().get();

        // The latest draw this graphic may join: same material, a texture it can share, and
        // nothing drawn after it overlapping.
        int target = -1;
        int stop = std::max(0, int(open.size()) - kLookBack);
        for (int j = int(open.size()) - 1; j >= stop; --j) {
            Open& o = open[size_t(j)];
            if (o.material == mat && (!tex || !o.texture || o.texture == tex)) {
                target = j;
                break;
            }
            if (o.bounds.Overlaps(bounds)) break;
        }
        if (target < 0) {
            if (listsUsed == lists.size()) lists.emplace_back();
            lists[listsUsed].clear();
            open.push_back({tex, mat, bounds, listsUsed++});
            target = int(open.size()) - 1;
        } else {
            Open& o = open[size_t(target)];
            if (!o.texture) o.texture = tex;
            o.bounds = Rect::MinMax(glm::min(o.bounds.min(), bounds.min()), glm::max(o.bounds.max(), bounds.max()));
        }

        const uint32_t base = uint32_t(vertices.size());
        const bool plain = item.tint == Color::White();
        const float clip[4] = {item.clipped ? item.clip.xMin() : -1e9f, item.clipped ? item.clip.yMin() : -1e9f,
                               item.clipped ? item.clip.xMax() : 1e9f, item.clipped ? item.clip.yMax() : 1e9f};
        for (const CanvasVertex& v : verts) {
            UiBatchVertex& out = vertices.emplace_back();
            out.x = v.position.x;
            out.y = v.position.y;
            out.u = v.uv.x;
            out.v = v.uv.y;
            out.color = plain ? v.color : Multiply(v.color, item.tint);
            out.kind = uint8_t(v.kind);
            out.pad[0] = out.pad[1] = out.pad[2] = 0;
            for (int k = 0; k < 4; ++k) out.clip[k] = clip[k];
        }
        std::vector<uint32_t>& list = lists[open[size_t(target)].list];
        for (uint32_t i : local) list.push_back(base + i);
    }

    for (const Open& o : open) {
        const std::vector<uint32_t>& list = lists[o.list];
        UiDraw d;
        d.texture = o.texture;
        d.material = o.material;
        d.indexStart = uint32_t(indices.size());
        d.indexCount = uint32_t(list.size());
        indices.insert(indices.end(), list.begin(), list.end());
        draws.push_back(d);
    }
}

}  // namespace eng

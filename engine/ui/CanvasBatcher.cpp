#include "engine/ui/CanvasBatcher.h"

#include "engine/ui/Graphic.h"

namespace eng {

namespace {

Color32 Multiply(Color32 c, const Color& m) {
    auto mul = [](uint8_t v, float f) { return uint8_t(float(v) * f + 0.5f); };
    return {mul(c.r, m.r), mul(c.g, m.g), mul(c.b, m.b), mul(c.a, m.a)};
}

}  // namespace

template <class Sink>
void CanvasBatcher::WriteVertices(const CanvasDrawItem& item, Sink&& sink) {
    const bool plain = item.tint == Color::White();
    UiBatchVertex out{};
    out.clip[0] = item.clipped ? item.clip.xMin() : -1e9f;
    out.clip[1] = item.clipped ? item.clip.yMin() : -1e9f;
    out.clip[2] = item.clipped ? item.clip.xMax() : 1e9f;
    out.clip[3] = item.clipped ? item.clip.yMax() : 1e9f;
    for (const CanvasVertex& v : item.graphic->CanvasVertices()) {
        out.x = v.position.x;
        out.y = v.position.y;
        out.u = v.uv.x;
        out.v = v.uv.y;
        out.color = plain ? v.color : Multiply(v.color, item.tint);
        out.kind = uint8_t(v.kind);
        sink(out);
    }
}

void CanvasBatcher::Build(const std::vector<CanvasDrawItem>& items) {
    ++version;
    vertices.clear();
    indices.clear();
    draws.clear();
    open.clear();
    size_t listsUsed = 0;
    slots.assign(items.size(), Slot{});

    for (size_t itemIndex = 0; itemIndex < items.size(); ++itemIndex) {
        const CanvasDrawItem& item = items[itemIndex];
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
        WriteVertices(item, [this](const UiBatchVertex& v) { vertices.push_back(v); });
        std::vector<uint32_t>& list = lists[open[size_t(target)].list];
        slots[itemIndex] = {target, base, uint32_t(verts.size()), uint32_t(list.size()), uint32_t(local.size()), bounds, tex, mat};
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
    for (Slot& slot : slots)
        if (slot.draw >= 0) slot.indexStart += draws[size_t(slot.draw)].indexStart;
}

bool CanvasBatcher::Patch(const std::vector<CanvasDrawItem>& items, const std::vector<size_t>& changed) {
    if (items.size() != slots.size()) return false;
    for (size_t i : changed) {
        const Slot& slot = slots[i];
        const CanvasDrawItem& item = items[i];
        const Graphic& g = *item.graphic;
        const auto& verts = g.CanvasVertices();
        const auto& local = g.mesh.Indices();
        if (slot.draw < 0 || verts.size() != slot.vertexCount || local.size() != slot.indexCount || item.tint.a <= 0.0f) return false;
        if (g.material().get() != slot.material) return false;
        const Texture* tex = nullptr;
        for (const CanvasVertex& v : verts)
            if (v.kind == UiVertexKind::Textured) {
                tex = g.mainTexture();
                break;
            }
        if (tex != slot.texture) return false;
        Rect bounds = g.CanvasBounds();
        if (item.clipped) {
            if (!bounds.Overlaps(item.clip)) return false;
            bounds = bounds.Intersect(item.clip);
        }
        // Inside the bounds it was batched with, no draw it skipped over can overlap it now.
        if (bounds.xMin() < slot.bounds.xMin() || bounds.yMin() < slot.bounds.yMin() || bounds.xMax() > slot.bounds.xMax() ||
            bounds.yMax() > slot.bounds.yMax())
            return false;
        for (size_t k = 0; k < local.size(); ++k)
            if (indices[slot.indexStart + k] != slot.vertexStart + local[k]) return false;
    }
    for (size_t i : changed) {
        UiBatchVertex* out = vertices.data() + slots[i].vertexStart;
        WriteVertices(items[i], [&out](const UiBatchVertex& v) { *out++ = v; });
    }
    ++version;
    return true;
}

}  // namespace eng

/*
 * Turns a canvas's list of draw items into one vertex array, one index array and a run of draws.
 * Build starts over: it puts each visible graphic into the latest compatible draw it can reach
 * without changing what covers what, and records in a slot where its vertices and indices went.
 * Patch later uses those slots to rewrite a few changed graphics in place, and returns false when
 * a fresh Build is needed, which Canvas then runs. Slots match items by index, so Patch needs the
 * list in the order Build saw.
 */
#include "engine/ui/CanvasBatcher.h"

#include "engine/ui/Graphic.h"

namespace eng {

namespace {

Color32 Multiply(Color32 c, const Color& m) {
    // Adding 0.5 before the truncating cast rounds to nearest: 255 at a factor of 0.5 gives 128,
    // and at 1 stays 255.
    auto mul = [](uint8_t v, float f) { return uint8_t(float(v) * f + 0.5f); };
    return {mul(c.r, m.r), mul(c.g, m.g), mul(c.b, m.b), mul(c.a, m.a)};
}

}  // namespace

template <class Sink>
void CanvasBatcher::WriteVertices(const CanvasDrawItem& item, Sink&& sink) {
    const bool plain = item.tint == Color::White();
    UiBatchVertex out{};
    // The clip travels with each vertex, so graphics under different masks can share a draw; an
    // unclipped item gets limits far beyond the screen instead.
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

// Bounds are meaningful only when this returns true. They are cut to the clip, so a graphic's
// hidden part does not count as overlapping and block batching.
bool CanvasBatcher::DrawnBounds(const CanvasDrawItem& item, Rect& bounds) {
    const Graphic& g = *item.graphic;
    if (g.CanvasVertices().empty() || g.mesh.Indices().empty() || item.tint.a <= 0.0f) return false;
    bounds = g.CanvasBounds();
    if (item.clipped) {
        if (!bounds.Overlaps(item.clip)) return false;  // wholly clipped away
        bounds = bounds.Intersect(item.clip);
    }
    return true;
}

const Texture* CanvasBatcher::TextureOf(const Graphic& g) { return g.texturedVerts ? g.mainTexture() : nullptr; }

namespace {
bool Inside(const Rect& a, const Rect& outer) {
    return a.xMin() >= outer.xMin() && a.yMin() >= outer.yMin() && a.xMax() <= outer.xMax() && a.yMax() <= outer.yMax();
}
Rect Union(const Rect& a, const Rect& b) { return Rect::MinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max())); }
}  // namespace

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
        Rect bounds;
        if (!DrawnBounds(item, bounds)) continue;
        const Texture* tex = TextureOf(g);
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
            // Joining a draw before this one would paint the graphic beneath something it must
            // cover. The join test comes first because overlap within one draw is harmless: the
            // indices are appended, so the graphic still lands on top.
            if (o.bounds.Overlaps(bounds)) break;
        }
        if (target < 0) {
            if (listsUsed == lists.size()) lists.emplace_back();
            lists[listsUsed].clear();
            open.push_back({tex, mat, bounds, listsUsed++});
            target = int(open.size()) - 1;
        } else {
            Open& o = open[size_t(target)];
            // A draw begun by untextured graphics takes the texture of the first textured one to
            // join; after that only this texture or none matches.
            if (!o.texture) o.texture = tex;
            o.bounds = Union(o.bounds, bounds);
        }

        // Indices are offset into the shared vertex array, so they hold whichever draw they end
        // in: local index 2 with base 100 becomes 102.
        const uint32_t base = uint32_t(vertices.size());
        WriteVertices(item, [this](const UiBatchVertex& v) { vertices.push_back(v); });
        std::vector<uint32_t>& list = lists[open[size_t(target)].list];
        const uint32_t count = uint32_t(verts.size());
        slots[itemIndex] = {target, base, count, count, uint32_t(list.size()), uint32_t(local.size()), bounds, tex, mat, g.meshVersion};
        for (uint32_t i : local) list.push_back(base + i);
    }

    drawBounds.clear();
    for (const Open& o : open) {
        const std::vector<uint32_t>& list = lists[o.list];
        UiDraw d;
        d.texture = o.texture;
        d.material = o.material;
        d.indexStart = uint32_t(indices.size());
        d.indexCount = uint32_t(list.size());
        indices.insert(indices.end(), list.begin(), list.end());
        draws.push_back(d);
        drawBounds.push_back(o.bounds);
    }
    // Starts were recorded relative to the draw's own list and become absolute here: offset 6 in a
    // draw starting at 30 gives 36.
    for (Slot& slot : slots)
        if (slot.draw >= 0) slot.indexStart += draws[size_t(slot.draw)].indexStart;
    liveVertices = vertices.size();
    // Room for the patches to come (moved graphics, longer texts), so they do not allocate; grown
    // only when less than half of that is left, so a canvas that grows a little keeps its storage.
    if (vertices.capacity() < liveVertices + liveVertices / 2 + kSpareVertices / 2)
        vertices.reserve(2 * liveVertices + kSpareVertices);
    if (indices.capacity() < indices.size() + indices.size() / 8 + kSpareVertices / 2)
        indices.reserve(indices.size() + indices.size() / 4 + kSpareVertices);
}

bool CanvasBatcher::Patch(const std::vector<CanvasDrawItem>& items, const std::vector<size_t>& changed) {
    if (items.size() != slots.size()) return false;
    // This first pass only checks, touching no vertices, indices or slots, so returning false
    // leaves the last batches whole.
    size_t appended = 0, liveAfter = liveVertices;
    patchBounds.resize(changed.size());
    for (size_t c = 0; c < changed.size(); ++c) {
        const size_t i = changed[c];
        const Slot& slot = slots[i];
        const CanvasDrawItem& item = items[i];
        const Graphic& g = *item.graphic;
        Rect& bounds = patchBounds[c];
        const bool drawn = DrawnBounds(item, bounds);
        if (slot.draw < 0) {
            if (drawn) return false;
            continue;  // drew nothing and still draws nothing
        }
        if (!drawn || g.material().get() != slot.material || TextureOf(g) != slot.texture) return false;
        // Inside the bounds it was batched with, no draw it skipped over can overlap it now;
        // beyond them, it must stay clear of every other draw.
        if (!Inside(bounds, slot.bounds))
            for (size_t d = 0; d < draws.size(); ++d)
                if (int(d) != slot.draw && drawBounds[d].Overlaps(bounds)) return false;
        const size_t count = g.CanvasVertices().size();
        // An outgrown range moves as a whole to the end: with room for 40, a graphic of 52
        // vertices appends 52, not 12.
        if (count > slot.vertexCapacity) appended += count;
        liveAfter = liveAfter + count - slot.vertexCount;
    }
    // Unused vertices past what the live ones take: batch afresh, which packs them.
    if (vertices.size() + appended > 2 * liveAfter + kSpareVertices) return false;

    for (size_t c = 0; c < changed.size(); ++c) {
        const size_t i = changed[c];
        Slot& slot = slots[i];
        if (slot.draw < 0) continue;
        const CanvasDrawItem& item = items[i];
        const Graphic& g = *item.graphic;
        const auto& local = g.mesh.Indices();
        const uint32_t count = uint32_t(g.CanvasVertices().size());
        // Indices stay right while the mesh and where its vertices sit are the same.
        bool rewriteIndices = g.meshVersion != slot.meshVersion;
        // A mesh that shrinks keeps its capacity, so it can grow back in place.
        if (count > slot.vertexCapacity) {
            rewriteIndices = true;
            slot.vertexStart = uint32_t(vertices.size());
            slot.vertexCapacity = count;
            vertices.resize(vertices.size() + count);
        }
        liveVertices = liveVertices + count - slot.vertexCount;
        slot.vertexCount = count;
        // Taken after the resize, which may have moved the storage.
        UiBatchVertex* out = vertices.data() + slot.vertexStart;
        WriteVertices(item, [&out](const UiBatchVertex& v) { *out++ = v; });

        const uint32_t oldStart = slot.indexStart, newCount = uint32_t(local.size());
        // Each draw is one unbroken index run, so a changed count shifts everything behind it:
        // going from 12 to 18 moves later starts up by 6. Adding the new count before subtracting
        // the old keeps the unsigned sums from dipping below zero on a shrink.
        if (newCount != slot.indexCount) {
            rewriteIndices = true;
            auto at = indices.begin() + std::ptrdiff_t(oldStart);
            if (newCount > slot.indexCount)
                indices.insert(at + slot.indexCount, newCount - slot.indexCount, 0u);
            else
                indices.erase(at + newCount, at + slot.indexCount);
            const uint32_t oldCount = slot.indexCount;
            UiDraw& own = draws[size_t(slot.draw)];
            own.indexCount = own.indexCount + newCount - oldCount;
            for (size_t d = size_t(slot.draw) + 1; d < draws.size(); ++d) draws[d].indexStart = draws[d].indexStart + newCount - oldCount;
            // Drawn slots have at least one index each, so no two share a start and a greater one
            // means later in the array.
            for (Slot& other : slots)
                if (other.draw >= 0 && other.indexStart > oldStart) other.indexStart = other.indexStart + newCount - oldCount;
            slot.indexCount = newCount;
        }
        if (rewriteIndices)
            for (uint32_t k = 0; k < newCount; ++k) indices[oldStart + k] = slot.vertexStart + local[k];
        slot.meshVersion = g.meshVersion;

        const Rect& bounds = patchBounds[c];
        if (!Inside(bounds, slot.bounds)) slot.bounds = bounds;
        // Draw bounds only grow here, even if the graphic shrank or moved away; Build computes
        // them afresh.
        drawBounds[size_t(slot.draw)] = Union(drawBounds[size_t(slot.draw)], bounds);
    }
    ++version;
    return true;
}

}  // namespace eng

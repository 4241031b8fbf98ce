/*
 * Turns a string into a mesh of coloured-quad glyphs, in world units, and registers enabled texts
 * with the RenderWorld. TextGeometry remembers the text, size and alignment it last built from and
 * rebuilds when one differs. A rebuild refills the same Mesh object, so pointers handed out
 * earlier stay valid and show the new text.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderLibrary.h"

#include <stb/stb_easy_font.h>

#include <sstream>
#include <vector>

namespace eng {

namespace {
// The stroke font's capital letters are 7 units tall; lines are 12 apart.
constexpr float kCapHeight = 7.0f;
constexpr float kLineHeight = 12.0f;
}  // namespace

void TextMesh::OnEnable() { RenderWorld::Get().texts.Add(this); }
void TextMesh::OnDisable() { RenderWorld::Get().texts.Remove(this); }
TextMesh::~TextMesh() { RenderWorld::Get().texts.Remove(this); }

const std::shared_ptr<Material>& TextMesh::DrawMaterial() {
    // One material serves every text, so a change to it shows on all of them.
    static const std::shared_ptr<Material> mat = [] {
        auto m = std::make_shared<Material>(ShaderLibrary::Find("Unlit"), "WorldText");
        m->state.blend = BlendMode::Alpha;
        m->state.cull = CullMode::Off;
        m->state.zWrite = false;
        m->state.queue = RenderQueue::Transparent;
        return m;
    }();
    return mat;
}

const std::shared_ptr<Mesh>& TextMesh::TextGeometry() const {
    if (geometry && builtText == text && builtSize == characterSize && builtAlignment == alignment) return geometry;
    if (!geometry) geometry = std::make_shared<Mesh>("WorldText");
    builtText = text;
    builtSize = characterSize;
    builtAlignment = alignment;

    std::vector<std::string> lines;
    std::stringstream ss(text);
    // A trailing newline adds no line, while an empty line in the middle keeps its place. Empty
    // text gives no lines and so an empty mesh.
    for (std::string line; std::getline(ss, line);) lines.push_back(line);
    float scale = characterSize / kCapHeight;
    // The last line has no gap below it: two lines measure 24 - 5 = 19 units, so they start at
    // -9.5 and 2.5 and span -9.5 to 9.5.
    float totalHeight = float(lines.size()) * kLineHeight - (kLineHeight - kCapHeight);

    std::vector<MeshVertex> verts;
    std::vector<uint32_t> idx;
    std::vector<char> buffer;
    for (size_t li = 0; li < lines.size(); ++li) {
        std::string& line = lines[li];
        // The library stops writing quads when the buffer is full, so the size allows about 270
        // bytes per character plus some slack.
        buffer.assign(line.size() * 270 + 1024, 0);
        int quads = stb_easy_font_print(0, 0, line.data(), nullptr, buffer.data(), int(buffer.size()));
        float width = float(stb_easy_font_width(line.data()));
        // Each line is aligned by its own width: at width 40, Center starts at -20 and Right at
        // -40, ending on the origin.
        float x0 = alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? -width * 0.5f : -width;
        float y0 = float(li) * kLineHeight - totalHeight * 0.5f;
        const float* f = reinterpret_cast<const float*>(buffer.data());
        for (int q = 0; q < quads; ++q) {
            uint32_t base = uint32_t(verts.size());
            for (int k = 0; k < 4; ++k) {
                const float* v = f + (size_t(q) * 4 + size_t(k)) * 4;  // x, y, z, colour bytes
                MeshVertex mv;
                // The font's y grows downwards.
                mv.position = Vec3((v[0] + x0) * scale, -(v[1] + y0) * scale, 0);
                mv.normal = {0, 0, -1};
                verts.push_back(mv);
            }
            // Two triangles per quad, sharing the diagonal from corner 0 to corner 2.
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
        }
    }
    geometry->SetData(std::move(verts), std::move(idx));
    return geometry;
}

}  // namespace eng

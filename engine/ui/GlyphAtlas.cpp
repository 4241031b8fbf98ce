/*
 * Packs rendered glyphs into one square texture in shelves, filled left to right and stacked from
 * row 0. Get answers from the map or rasterizes through FontLibrary, copies the coverage and
 * stores where it went. A glyph that finds no room triggers Reset, which drops all entries, so
 * references and uvs from an earlier generation must not be used.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
constexpr int kPad = 2;  // keeps neighbours out of filtered and mipmapped samples
// Room for what warmed texts draw ahead (a dozen sizes of a HUD's digits and labels), so drawing
// them does not rehash the map again and again.
constexpr size_t kGlyphRoom = 4096;
}

GlyphAtlas::GlyphAtlas(int s) : size(s) {
    tex = std::make_shared<Texture>();
    tex->name = "UiGlyphs";
    glyphs.reserve(kGlyphRoom);
    Reset();
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Reset() {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4, 0);
    // Texels are white even where alpha is 0, so filtering at a glyph's edge blends only alpha and
    // brings in no dark fringe.
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    tex->SetPixels(size, size, std::move(px));
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
    ++generation;
}

uint64_t GlyphAtlas::Key(uint8_t face, uint32_t glyphIndex, int pixelSize) {
    // Face, size and glyph index take separate bits. Sizes are clamped as in Get, so 600 and 512
    // share one entry.
    return (uint64_t(face) << 56) | (uint64_t(std::clamp(pixelSize, 1, 512)) << 32) | glyphIndex;
}

bool GlyphAtlas::DrawAhead(FontLibrary& fonts, uint8_t face, uint32_t glyphIndex, int pixelSize) {
    if (glyphs.count(Key(face, glyphIndex, pixelSize))) return true;
    // With a size of 2048, new glyphs are refused once the open shelf ends past row 1024.
    if (shelfY + shelfHeight > size / 2) return false;
    Get(fonts, face, glyphIndex, pixelSize);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(FontLibrary& fonts, uint8_t face, uint32_t glyphIndex, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key = Key(face, glyphIndex, pixelSize);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;

    AtlasGlyph g;
    // Blank, failed and oversized glyphs are still stored below as empty entries, so they are not
    // rasterized on each request.
    if (fonts.Rasterize(face, glyphIndex, pixelSize, scratch) && scratch.width > 0 && scratch.height > 0) {
        const int w = scratch.width + kPad, h = scratch.height + kPad;
        if (w > size || h > size) {
            Log::Warning("UI", "a glyph of {} pixels does not fit the glyph atlas", pixelSize);
        } else {
            // At shelfX 2040 a cell 12 wide would end at 2052, past a size of 2048, so it opens a
            // new shelf below the tallest cell of this one.
            if (shelfX + w > size) {
                shelfX = 0;
                shelfY += shelfHeight;
                shelfHeight = 0;
            }
            if (shelfY + h > size) {
                // Full: start over. Texts see the new generation and ask again.
                Reset();
            }
            const int x0 = shelfX + kPad / 2, y0 = shelfY + kPad / 2;
            for (int y = 0; y < scratch.height; ++y)
                for (int x = 0; x < scratch.width; ++x) {
                    float a = float(scratch.coverage[size_t(y) * size_t(scratch.width) + size_t(x)]) / 255.0f;
                    tex->SetPixel(x0 + x, y0 + y, {1, 1, 1, a});
                }
            tex->Apply();
            shelfX += w;
            shelfHeight = std::max(shelfHeight, h);
            const float s = float(size);
            // Rows count downwards but v points up, so the glyph's bottom row gives the lower v.
            // The uv leaves out the padding.
            g.uv = {float(x0) / s, 1.0f - float(y0 + scratch.height) / s, float(scratch.width) / s, float(scratch.height) / s};
            g.width = float(scratch.width);
            g.height = float(scratch.height);
            g.bearingX = float(scratch.bearingX);
            g.bearingY = float(scratch.bearingY);
            g.empty = false;
        }
    }
    return glyphs.emplace(key, g).first->second;
}

}  // namespace eng

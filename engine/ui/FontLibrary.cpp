#include "engine/ui/FontLibrary.h"

#include "engine/log/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace eng {

struct FontLibrary::Impl {
    FT_Library library = nullptr;
};

std::vector<std::string> FontLibrary::DefaultPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"};
}

FontLibrary::FontLibrary() : impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl->library) != 0) {
        Log::Error("UI", "FreeType cannot start; text will not show");
        impl->library = nullptr;
        return;
    }
    for (const std::string& path : DefaultPaths()) {
        FT_Face face = nullptr;
        if (FT_New_Face(impl->library, path.c_str(), 0, &face) != 0) {
            Log::Error("UI", "font '{}' cannot be read", path);
            face = nullptr;
        }
        faces.push_back(face);
    }
    if (auto* text = static_cast<FT_Face>(faces[0])) {
        float em = float(text->units_per_EM);
        asc = float(text->ascender) / em;
        desc = float(text->descender) / em;
    }
}

FontLibrary::~FontLibrary() {
    for (void* f : faces)
        if (f) FT_Done_Face(static_cast<FT_Face>(f));
    if (impl->library) FT_Done_FreeType(impl->library);
}

const FontGlyph& FontLibrary::Resolve(uint32_t cp, bool bold) {
    const uint64_t key = (uint64_t(cp) << 1) | (bold ? 1u : 0u);
    auto it = resolved.find(key);
    if (it != resolved.end()) return it->second;

    FontGlyph g;
    const uint8_t order[3] = {bold && faces.size() > kBold && faces[kBold] ? kBold : kRegular, kRegular, kIcons};
    bool found = false;
    for (uint8_t fi : order) {
        if (fi >= faces.size() || !faces[fi]) continue;
        FT_UInt index = FT_Get_Char_Index(static_cast<FT_Face>(faces[fi]), cp);
        if (index != 0) {
            g.face = fi;
            g.glyphIndex = index;
            found = true;
            break;
        }
    }
    if (!found) {
        g.face = order[0];
        g.glyphIndex = 0;
        g.missing = true;
        Log::Warning("UI", "no font has a glyph for U+{:04X}; a box stands in", cp);
    }
    if (g.face < faces.size() && faces[g.face]) {
        auto* face = static_cast<FT_Face>(faces[g.face]);
        FT_Fixed adv = 0;
        if (FT_Get_Advance(face, g.glyphIndex, FT_LOAD_NO_SCALE, &adv) == 0) g.advance = float(adv) / float(face->units_per_EM);
    }
    return resolved.emplace(key, g).first->second;
}

bool FontLibrary::Rasterize(uint8_t faceIndex, uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) {
    out = {};
    if (faceIndex >= faces.size() || !faces[faceIndex] || pixelSize <= 0) return false;
    auto* face = static_cast<FT_Face>(faces[faceIndex]);
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return false;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.bearingX = face->glyph->bitmap_left;
    out.bearingY = face->glyph->bitmap_top;
    out.coverage.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[size_t(y) * size_t(out.width) + size_t(x)] = bm.buffer[y * bm.pitch + x];
    return true;
}

}  // namespace eng

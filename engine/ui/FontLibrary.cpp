/*
 * Opens a fixed list of font files with FreeType, pairs each with a HarfBuzz font, and turns text
 * into glyphs and bitmaps. Resolve picks the face for a code point, and its face index is what
 * Shape and Rasterize take. The faces and shapers lists run in parallel, with null for a file that
 * could not be read. Shape reuses one buffer and Rasterize changes the size and glyph slot of its
 * face, so calls must not overlap.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/log/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb.h>

namespace eng {

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    std::vector<hb_font_t*> shapers;  // one per face, null with it
    hb_buffer_t* buffer = nullptr;
    hb_feature_t latinOff[3];
};

// The position in this list is the face index that kRegular, kBold, kIcons and kDevanagari name.
// The icon font, for example, is third and must stay at index 2.
std::vector<std::string> FontLibrary::DefaultPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
            "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf"};
}

FontLibrary::FontLibrary() : impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl->library) != 0) {
        Log::Error("UI", "FreeType cannot start; text will not show");
        impl->library = nullptr;
        // The face and shaper lists stay empty here, and Resolve, Shape and Rasterize check their
        // index against the list size, so they cope without a library.
        return;
    }
    for (const std::string& path : DefaultPaths()) {
        FT_Face face = nullptr;
        if (FT_New_Face(impl->library, path.c_str(), 0, &face) != 0) {
            Log::Error("UI", "font '{}' cannot be read", path);
            face = nullptr;
        }
        // A failed face is stored as null rather than left out, or the faces after it would move
        // to the wrong index.
        faces.push_back(face);
        hb_font_t* font = nullptr;
        if (face) {
            // The shaper reads the same file; at a scale of one unit per font unit its advances
            // match FreeType's unhinted ones.
            hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
            hb_face_t* hbFace = hb_face_create(blob, 0);
            font = hb_font_create(hbFace);
            hb_font_set_scale(font, int(face->units_per_EM), int(face->units_per_EM));
            // The font holds its own reference to the HarfBuzz face, and that face to the blob, so
            // both local references can be dropped here.
            hb_face_destroy(hbFace);
            hb_blob_destroy(blob);
        }
        impl->shapers.push_back(font);
    }
    impl->buffer = hb_buffer_create();
    const char* off[3] = {"-kern", "-liga", "-clig"};
    for (int i = 0; i < 3; ++i) hb_feature_from_string(off[i], -1, &impl->latinOff[i]);
    // Without the regular face the line metrics keep the defaults from the header.
    if (auto* text = static_cast<FT_Face>(faces[0])) {
        float em = float(text->units_per_EM);
        asc = float(text->ascender) / em;
        desc = float(text->descender) / em;
    }
}

FontLibrary::~FontLibrary() {
    for (hb_font_t* f : impl->shapers)
        if (f) hb_font_destroy(f);
    if (impl->buffer) hb_buffer_destroy(impl->buffer);
    // Faces are closed before the library, because FT_Done_FreeType frees the faces still open and
    // closing one afterwards would touch freed memory.
    for (void* f : faces)
        if (f) FT_Done_Face(static_cast<FT_Face>(f));
    if (impl->library) FT_Done_FreeType(impl->library);
}

// The low bit of the key holds the bold flag: code point 65 gives 130 for regular and 131 for
// bold. The reference stays valid while the map grows, as unordered_map does not move its
// elements.
const FontGlyph& FontLibrary::Resolve(uint32_t cp, bool bold) {
    const uint64_t key = (uint64_t(cp) << 1) | (bold ? 1u : 0u);
    auto it = resolved.find(key);
    if (it != resolved.end()) return it->second;

    FontGlyph g;
    // This is search order, not index order: Devanagari is tried before icons. When bold is not
    // asked for or did not load, regular simply stands twice.
    const uint8_t order[4] = {bold && faces.size() > kBold && faces[kBold] ? kBold : kRegular, kRegular, kDevanagari, kIcons};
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
        // The set is keyed by code point alone, so asking for regular and then bold logs once.
        if (loggedMissing.insert(cp).second) Log::Warning("UI", "no font has a glyph for U+{:04X}; a box stands in", cp);
    }
    if (g.face < faces.size() && faces[g.face]) {
        auto* face = static_cast<FT_Face>(faces[g.face]);
        FT_Fixed adv = 0;
        // FT_LOAD_NO_SCALE gives the advance in font units, so 1024 in a face of 2048 units per em
        // becomes 0.5. With no face loaded the advance stays 0.
        if (FT_Get_Advance(face, g.glyphIndex, FT_LOAD_NO_SCALE, &adv) == 0) g.advance = float(adv) / float(face->units_per_EM);
    }
    return resolved.emplace(key, g).first->second;
}

void FontLibrary::Shape(uint8_t faceIndex, const uint32_t* cps, size_t count, std::vector<ShapedGlyph>& out) {
    if (count == 0 || faceIndex >= impl->shapers.size() || !impl->shapers[faceIndex]) return;
    hb_buffer_t* buf = impl->buffer;
    hb_buffer_clear_contents(buf);
    hb_buffer_add_codepoints(buf, cps, int(count), 0, int(count));
    hb_buffer_guess_segment_properties(buf);
    // This must follow the guess, which sets the direction as well as script and language.
    hb_buffer_set_direction(buf, HB_DIRECTION_LTR);  // no right-to-left language is played
    const bool latin = faceIndex != kDevanagari;
    // Devanagari gets no feature overrides, so HarfBuzz applies its defaults there. The icon face
    // counts as Latin here.
    hb_shape(impl->shapers[faceIndex], buf, latin ? impl->latinOff : nullptr, latin ? 3u : 0u);
    unsigned int n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    const float em = float(static_cast<FT_Face>(faces[faceIndex])->units_per_EM);
    for (unsigned int i = 0; i < n; ++i)
        out.push_back({info[i].cluster, info[i].codepoint, float(pos[i].x_advance) / em, float(pos[i].x_offset) / em,
                       float(pos[i].y_offset) / em});
}

bool FontLibrary::Rasterize(uint8_t faceIndex, uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) {
    // The coverage buffer keeps its room from glyph to glyph.
    out.width = out.height = out.bearingX = out.bearingY = 0;
    // Clearing first means each failure below leaves an empty bitmap. A space can still succeed
    // with zero width and height.
    out.coverage.clear();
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
    // Rows in FreeType's bitmap are pitch bytes apart, while the output is packed tightly. With
    // width 5 and pitch 8, pixel (1, 2) is read at 17 and written at 11.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[size_t(y) * size_t(out.width) + size_t(x)] = bm.buffer[y * bm.pitch + x];
    return true;
}

}  // namespace eng

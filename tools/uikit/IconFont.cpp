/*
 * Opens a font face with FreeType and renders single glyphs to alpha masks. The constructor never
 * throws for a bad font file; it leaves loaded false, and Render then returns an empty mask.
 */
#include "tools/uikit/IconFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace uikit {

struct IconFont::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

IconFont::IconFont(const std::string& path) : lib(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&lib->library) != 0) return;
    loaded = FT_New_Face(lib->library, path.c_str(), 0, &lib->face) == 0;
}

IconFont::~IconFont() {
    // The face belongs to the library, so it is released first. Either pointer is null if the
    // constructor stopped early.
    if (lib->face) FT_Done_Face(lib->face);
    if (lib->library) FT_Done_FreeType(lib->library);
}

GlyphMask IconFont::Render(unsigned codePoint, int box) {
    GlyphMask out;
    if (!loaded || FT_Get_Char_Index(lib->face, codePoint) == 0) return out;
    // Render once to measure, then again at the size that fills the box.
    unsigned size = static_cast<unsigned>(box);
    for (int pass = 0; pass < 2; ++pass) {
        FT_Set_Pixel_Sizes(lib->face, 0, size);
        if (FT_Load_Char(lib->face, codePoint, FT_LOAD_RENDER) != 0) return out;
        const FT_Bitmap& bm = lib->face->glyph->bitmap;
        const unsigned larger = std::max(bm.width, bm.rows);
        // Scales the size by what the first pass measured: with box 100 and a larger side of 80
        // px, the second pass uses 125. A glyph without pixels keeps its size, avoiding a division
        // by zero.
        if (pass == 0 && larger > 0) size = std::max(1u, size * static_cast<unsigned>(box) / larger);
    }
    const FT_Bitmap& bm = lib->face->glyph->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Rows are copied one at a time because FreeType's pitch, the step between rows, can differ
    // from the width.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] =
                bm.buffer[y * bm.pitch + x];
    return out;
}

}  // namespace uikit

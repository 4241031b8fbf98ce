#pragma once
// The UI's fonts through FreeType: DejaVu Sans (regular and bold) for text, Font Awesome as the
// fallback for icon code points. Layout works in em fractions (unhinted advances), so widths
// do not depend on the pixel size glyphs are drawn at.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct FontGlyph {
    uint8_t face = 0;         // index into the library's faces
    uint32_t glyphIndex = 0;  // 0 is the face's box glyph
    float advance = 0;        // in em
    bool missing = false;     // no face has it; the box stands in
};

// A rendered glyph, rows top to bottom, one coverage byte per pixel.
struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0;  // pixels from the pen to the left edge / up to the top row
    std::vector<uint8_t> coverage;
};

class FontLibrary {
public:
    static constexpr uint8_t kRegular = 0, kBold = 1, kIcons = 2;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Line metrics of the text face, in em.
    float ascender() const { return asc; }
    float descender() const { return desc; }  // negative
    float lineHeight() const { return asc - desc; }
    bool HasFaces() const { return !faces.empty() && faces[0] != nullptr; }

    // Which face draws a code point (bold asked for or not); a missing one logs once.
    const FontGlyph& Resolve(uint32_t codepoint, bool bold);
    bool Rasterize(uint8_t face, uint32_t glyphIndex, int pixelSize, GlyphBitmap& out);

    // The font files tried, in order; tests may point them elsewhere before first use.
    static std::vector<std::string> DefaultPaths();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::vector<void*> faces;  // FT_Face, null when its file is missing
    float asc = 0.93f, desc = -0.24f;
    std::unordered_map<uint64_t, FontGlyph> resolved;
};

}  // namespace eng

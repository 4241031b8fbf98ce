#pragma once
// The UI's fonts through FreeType: DejaVu Sans (regular and bold) for text, then Lohit Devanagari
// for Hindi, then Font Awesome for icon code points. Layout works in em fractions (unhinted advances), so widths
// do not depend on the pixel size glyphs are drawn at.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

struct FontGlyph {
    uint8_t face = 0;         // index into the library's faces
    uint32_t glyphIndex = 0;  // 0 is the face's box glyph
    float advance = 0;        // in em
    bool missing = false;     // no face has it; the box stands in
};

// One glyph out of the shaper, in em; cluster is the index of the first code point it draws.
struct ShapedGlyph {
    uint32_t cluster = 0;
    uint32_t glyphIndex = 0;
    float advance = 0, xOffset = 0, yOffset = 0;
};

// A rendered glyph, rows top to bottom, one coverage byte per pixel.
struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0;  // pixels from the pen to the left edge / up to the top row
    std::vector<uint8_t> coverage;
};

class FontLibrary {
public:
    static constexpr uint8_t kRegular = 0, kBold = 1, kIcons = 2, kDevanagari = 3;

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
    // Shapes a run of code points that one face draws, appending its glyphs in visual order
    // (clusters counted from 0). Latin faces shape with kerning and ligatures off.
    void Shape(uint8_t face, const uint32_t* codepoints, size_t count, std::vector<ShapedGlyph>& out);

    // The font files tried, in order; tests may point them elsewhere before first use.
    static std::vector<std::string> DefaultPaths();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::vector<void*> faces;  // FT_Face, null when its file is missing
    float asc = 0.93f, desc = -0.24f;
    std::unordered_map<uint64_t, FontGlyph> resolved;
    std::unordered_set<uint32_t> loggedMissing;
};

}  // namespace eng

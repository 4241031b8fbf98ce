#pragma once
// Rendered glyphs packed into one texture (white, coverage in alpha), by face, glyph and pixel
// size. When the texture is full it starts over: its generation moves on and texts lay out again.

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace eng {

class Texture;

struct AtlasGlyph {
    Rect uv;                         // v up
    float width = 0, height = 0;     // pixels
    float bearingX = 0, bearingY = 0;
    bool empty = true;               // nothing to draw (a space)
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 2048);
    ~GlyphAtlas();

    const AtlasGlyph& Get(FontLibrary& fonts, uint8_t face, uint32_t glyphIndex, int pixelSize);
    // Draws a glyph before it is needed, unless the texture is already half full: drawing ahead
    // must never make the atlas start over (and every text lay out and draw ahead again). False
    // when it was skipped for room.
    bool DrawAhead(FontLibrary& fonts, uint8_t face, uint32_t glyphIndex, int pixelSize);
    const std::shared_ptr<Texture>& texture() const { return tex; }
    uint32_t Generation() const { return generation; }
    size_t GlyphCount() const { return glyphs.size(); }

private:
    void Reset();
    static uint64_t Key(uint8_t face, uint32_t glyphIndex, int pixelSize);

    int size;
    std::shared_ptr<Texture> tex;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    GlyphBitmap scratch;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint32_t generation = 1;
};

}  // namespace eng

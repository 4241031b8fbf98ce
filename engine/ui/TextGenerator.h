#pragma once
// Lays out styled characters in a rectangle: line breaking at spaces (or inside a word too long
// for a line), explicit newlines, alignment on nine anchors, line spacing, best fit, vertical
// truncation, inline sprites and a four-corner gradient per glyph. Works in em-based advances so
// that measuring never rasterizes; only placing glyphs asks the atlas.

#include "engine/math/Math.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/VertexHelper.h"

#include <string_view>
#include <vector>

namespace eng {

class GlyphAtlas;
class SpriteAtlas;

enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };

struct VertexGradient {
    Color topLeft = Color::White(), topRight = Color::White(), bottomLeft = Color::White(), bottomRight = Color::White();
    bool operator==(const VertexGradient&) const = default;
};

struct TextGenerationSettings {
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool bold = false;
    Rect rect;                  // where the text goes, in the graphic's local space
    float scaleFactor = 1;      // screen pixels per unit: glyphs render at size * scaleFactor
    Color color = Color::White();
    bool useGradient = false;
    VertexGradient gradient;
    const SpriteAtlas* sprites = nullptr;
};

class TextGenerator {
public:
    // Places chars (parsed from source) into the rectangle.
    void Populate(const std::vector<RichChar>& chars, std::string_view source, const TextGenerationSettings& s,
                  FontLibrary& fonts, GlyphAtlas& atlas);
    // Width and height of the laid-out block at the settings' font size, wrapped at width or not.
    Vec2 Measure(const std::vector<RichChar>& chars, std::string_view source, const TextGenerationSettings& s,
                 FontLibrary& fonts, bool wrap, float width);
    // Draws the glyphs of chars, and of the extra code points, into the atlas at every size these
    // settings may lay them out at (each best-fit step), so a text whose content keeps changing
    // finds its glyphs there. Only glyphs not drawn before for these sizes cost anything.
    void Warm(const std::vector<RichChar>& chars, const TextGenerationSettings& s, FontLibrary& fonts, GlyphAtlas& atlas,
              const std::vector<uint32_t>& extra);

    // The font sizes best fit picks from, smallest first: the minimum, the whole pixel sizes of
    // the fit ladder between (at the settings' scale) and the maximum. Without best fit, the size.
    static void FitSizes(const TextGenerationSettings& s, std::vector<float>& out);

    // Four vertices per glyph or sprite: bottom-left, top-left, top-right, bottom-right.
    const std::vector<UiVertex>& Quads() const { return quads; }
    float renderedWidth() const { return drawnWidth; }
    float renderedHeight() const { return drawnHeight; }
    int lineCount() const { return drawnLines; }
    float fontSizeUsed() const { return usedSize; }
    bool hasSprites() const { return spritesDrawn; }
    // Pen position (x, baseline) before each char, plus one past the last.
    const std::vector<Vec2>& CaretPositions() const { return carets; }

private:
    struct Line {
        uint32_t start, end;  // [start, end) of chars, the break char excluded
        float width, height, maxSize;
    };
    // Breaks into lines at a size factor of k; answers the block's size.
    Vec2 Break(const std::vector<RichChar>& chars, std::string_view source, const TextGenerationSettings& s,
               FontLibrary& fonts, float k, bool wrap, float width);
    float CharSize(const RichChar& c, float base) const;
    // Splits chars into runs by face and style and shapes each; kept until the chars change.
    void Shape(const std::vector<RichChar>& chars, bool bold, FontLibrary& fonts);
    void MakeRoom(size_t chars);
    void WarmGlyph(uint8_t face, uint32_t glyphIndex, const RichChar& sizing, float fontSize, float scale, FontLibrary& fonts,
                   GlyphAtlas& atlas);

    // What the shaped glyphs were made from, to tell when to shape again.
    struct ShapeKey {
        uint32_t codepoint;
        float size;
        bool bold, sizeIsFactor, sprite;
        bool operator==(const ShapeKey&) const = default;
    };
    std::vector<ShapeKey> shapedFrom;
    const FontLibrary* shapedWith = nullptr;
    std::vector<ShapedGlyph> glyphs;       // all of them, in visual order per run
    std::vector<uint32_t> firstGlyph;      // per char, into glyphs; a char's glyphs end at the next's
    std::vector<uint8_t> glyphFace;        // per char
    std::vector<float> emAdvance;          // per char: its cluster's advance on its first char
    std::vector<uint32_t> runCodepoints;

    // What Warm drew, for the sizes of warmFor: glyphs with the size tag of the chars they came from.
    struct WarmedGlyph {
        uint32_t glyphIndex;
        uint8_t face;
        bool sizeIsFactor;
        float size;
        auto operator<=>(const WarmedGlyph&) const = default;
    };
    struct WarmKey {
        float scale = 0, fontSize = 0;
        int minSize = 0, maxSize = 0;
        bool bestFit = false, bold = false;
        uint32_t generation = 0;
        bool operator==(const WarmKey&) const = default;
    };
    std::vector<WarmedGlyph> warmed;  // sorted
    WarmKey warmFor;
    bool extraWarmed = false;

    std::vector<float> fitSizes;
    std::vector<float> advances, sizes;
    std::vector<Line> lines;
    std::vector<UiVertex> quads;
    std::vector<Vec2> carets;
    size_t roomFor = 0;  // chars every per-char buffer has room for
    float drawnWidth = 0, drawnHeight = 0, usedSize = 0;
    int drawnLines = 0;
    bool spritesDrawn = false;
};

}  // namespace eng

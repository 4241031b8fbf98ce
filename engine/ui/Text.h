#pragma once
// A text graphic: DejaVu Sans (bold on request) with Font Awesome icons as the fallback, font
// size, nine-anchor alignment, wrapping, best fit, line spacing, overflow, rich text with inline
// sprites, and a four-corner gradient. The layout is kept until the text, a setting, the
// rectangle or the canvas scale changes.

#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ComponentRegistry;
class SpriteAtlas;

class Text : public Graphic {
public:
    const std::string& text() const { return content; }
    void SetText(std::string_view value);

    float fontSize() const { return size; }
    void SetFontSize(float value);
    bool bold() const { return boldStyle; }
    void SetBold(bool value);
    TextAnchor alignment() const { return anchor; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return hWrap; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return vWrap; }
    void SetVerticalOverflow(VerticalWrapMode value);
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value);
    bool richText() const { return rich; }
    void SetRichText(bool value);
    // Best fit: the largest size in [min, max] that fits the rectangle.
    bool resizeTextForBestFit() const { return bestFit; }
    void SetBestFit(bool on, int minSize, int maxSize);
    int resizeTextMinSize() const { return minSize; }
    int resizeTextMaxSize() const { return maxSize; }

    bool useGradient() const { return gradientOn; }
    const VertexGradient& gradient() const { return gradientValue; }
    void SetGradient(const VertexGradient& g);
    void SetGradientEnabled(bool on);

    // Inline <sprite name=...> come from this atlas (an atlas address, or "builtin").
    const std::string& spriteAtlas() const { return atlasAddress; }
    void SetSpriteAtlas(std::string address);

    // Keeps this text's glyphs, and those of extra (UTF-8), in the glyph atlas at every size the
    // text may take (each best-fit step) from its next drawing on, and again for chars it shows
    // later, a new canvas scale or a restarted atlas: a text whose content keeps changing (a score,
    // a timer) then draws without rasterizing. Each text under root (inactive ones too) with
    // WarmGlyphsUnder.
    void WarmGlyphs(std::string_view extra);
    static void WarmGlyphsUnder(GameObject& root, std::string_view extra);

    // Width of the text on one line per explicit line break, at the font size.
    float preferredWidth();
    // Height of the text wrapped to the rectangle's width, at the font size.
    float preferredHeight();
    // Size of what was laid out last (after wrapping, best fit and truncation).
    float renderedWidth();
    float renderedHeight();
    int lineCount();
    // The size best fit chose (the font size without best fit).
    float fittedFontSize();
    // Whether the last parse found malformed tags and shows the text plain.
    bool isMalformed();
    // Local position (x, baseline) before the char (code point) at index; one past the last is allowed.
    Vec2 CaretPosition(int charIndex);
    int CharCount();

    const Texture* mainTexture() const override;
    void OnDestroy() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void PrepareGeometry(float canvasScale, uint32_t glyphGeneration) override;

private:
    friend void RegisterUi(ComponentRegistry&);

    void Invalidate();
    void EnsureParsed();
    void EnsureLayout();
    TextGenerationSettings Settings() const;

    std::string content;
    float size = 32;
    bool boldStyle = false;
    TextAnchor anchor = TextAnchor::UpperLeft;
    HorizontalWrapMode hWrap = HorizontalWrapMode::Wrap;
    VerticalWrapMode vWrap = VerticalWrapMode::Truncate;
    float spacing = 1;
    bool rich = true;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool gradientOn = false;
    VertexGradient gradientValue;
    std::string atlasAddress;

    std::shared_ptr<SpriteAtlas> atlas;
    std::vector<RichChar> chars;
    TextGenerator generator;
    bool parsed = false, malformed = false;
    bool laidOut = false;
    bool prefWidthValid = false, prefHeightValid = false;
    float prefWidth = 0, prefHeight = 0;
    float prefHeightForWidth = -1;
    Rect layoutRect{0, 0, -1, -1};
    float layoutScale = 1, canvasScaleSeen = 1;
    Color layoutColor;
    uint32_t atlasGeneration = 0;
    bool warm = false;
    std::vector<uint32_t> warmExtra;  // code points
};

}  // namespace eng

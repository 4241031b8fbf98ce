/*
 * Keeps a string and its style, and turns them into quads only when a size, caret or mesh is asked
 * for. Setters just mark results stale; EnsureParsed then decodes the string into chars, and
 * EnsureLayout has the generator place them. Parsing, layout and the two preferred sizes each have
 * their own validity flag, so a change of style does not parse again. The canvas scale arrives
 * through PrepareGeometry, and the layout uses the last one seen.
 */
#include "engine/ui/Text.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Covers only what the setters change. The rectangle, colour, canvas scale and glyph atlas change
// without passing here, so EnsureLayout compares those itself.
void Text::Invalidate() {
    laidOut = false;
    prefWidthValid = prefHeightValid = false;
    SetVerticesDirty();
}

// Sprite chars hold offsets into content, so chars must be parsed again whenever content changes;
// a stale list would cut names from the wrong place.
void Text::SetText(std::string_view value) {
    if (content == value) return;
    content.assign(value);
    parsed = false;
    Invalidate();
}

void Text::SetFontSize(float value) {
    if (size == value) return;
    size = std::max(value, 0.0f);
    Invalidate();
}
void Text::SetBold(bool value) {
    if (boldStyle == value) return;
    boldStyle = value;
    Invalidate();
}
void Text::SetAlignment(TextAnchor value) {
    if (anchor == value) return;
    anchor = value;
    Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (hWrap == value) return;
    hWrap = value;
    Invalidate();
}
void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (vWrap == value) return;
    vWrap = value;
    Invalidate();
}
void Text::SetLineSpacing(float value) {
    if (spacing == value) return;
    spacing = value;
    Invalidate();
}
void Text::SetRichText(bool value) {
    if (rich == value) return;
    rich = value;
    parsed = false;
    Invalidate();
}
void Text::SetBestFit(bool on, int minS, int maxS) {
    bestFit = on;
    minSize = minS;
    maxSize = maxS;
    Invalidate();
}
void Text::SetGradient(const VertexGradient& g) {
    gradientValue = g;
    gradientOn = true;
    Invalidate();
}
void Text::SetGradientEnabled(bool on) {
    if (gradientOn == on) return;
    gradientOn = on;
    Invalidate();
}
void Text::SetSpriteAtlas(std::string address) {
    atlasAddress = std::move(address);
    atlas.reset();
    Invalidate();
}

void Text::EnsureParsed() {
    // Content is counted in bytes: 20 bytes reserve 40 chars, and 10 bytes reserve the minimum of
    // 32.
    if (parsed) return;
    // Twice the longest text seen, as the layout's buffers, so a number that grows keeps its storage.
    if (chars.capacity() < content.size()) chars.reserve(std::max<size_t>(32, 2 * content.size()));
    malformed = !RichTextParser::Parse(content, rich, chars);
    parsed = true;
    // The atlas is looked up only when the parse yields an inline sprite, so plain text does not
    // ask for one.
    bool wantsSprites = false;
    for (const RichChar& c : chars) wantsSprites |= c.sprite;
    if (wantsSprites && !atlas) atlas = UiSystem::Get().Atlas(atlasAddress.empty() ? UiSystem::Get().DefaultAtlas() : atlasAddress);
}

// Takes a snapshot for one generator call. The sprites pointer is borrowed from atlas, so the
// result must not outlive this text's hold on it.
TextGenerationSettings Text::Settings() const {
    TextGenerationSettings s;
    s.fontSize = size;
    s.alignment = anchor;
    s.horizontalOverflow = hWrap;
    s.verticalOverflow = vWrap;
    s.lineSpacing = spacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.bold = boldStyle;
    s.rect = rectTransform().rect();
    s.scaleFactor = canvasScaleSeen;
    s.color = colorValue;
    s.useGradient = gradientOn;
    s.gradient = gradientValue;
    s.sprites = atlas.get();
    return s;
}

// Lays out only if a flag or one of the compared inputs differs from the last time. The generation
// check matters because the glyph atlas belongs to UiSystem, so glyphs drawn for another text can
// restart it and leave the uvs kept here pointing at other pixels.
void Text::EnsureLayout() {
    EnsureParsed();
    UiSystem& ui = UiSystem::Get();
    Rect r = rectTransform().rect();
    // The colour is baked into the glyph vertices, so it is part of what the layout depends on.
    if (laidOut && r == layoutRect && layoutScale == canvasScaleSeen && layoutColor == colorValue &&
        atlasGeneration == ui.Glyphs().Generation())
        return;
    // A glyph atlas that starts over in the middle of a layout leaves stale uvs: lay out again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint32_t before = ui.Glyphs().Generation();
        generator.Populate(chars, content, Settings(), ui.Fonts(), ui.Glyphs());
        if (ui.Glyphs().Generation() == before) break;
    }
    // These record the inputs just used; any new input to the layout needs a matching field here
    // and in the test above, or a change to it would go unseen.
    layoutRect = r;
    layoutScale = canvasScaleSeen;
    layoutColor = colorValue;
    atlasGeneration = ui.Glyphs().Generation();
    laidOut = true;
}

// Only marks the mesh dirty, since EnsureLayout finds the same mismatch when the mesh is rebuilt.
// Before the first layout there is nothing stale to report.
void Text::PrepareGeometry(float canvasScale, uint32_t glyphGeneration) {
    canvasScaleSeen = canvasScale;
    if (laidOut && (layoutScale != canvasScale || atlasGeneration != glyphGeneration)) SetVerticesDirty();
}

// Parsed with rich text off, so tags in extra count as literal characters.
void Text::WarmGlyphs(std::string_view extra) {
    std::vector<RichChar> decoded;
    RichTextParser::Parse(extra, false, decoded);
    warmExtra.clear();
    for (const RichChar& c : decoded) warmExtra.push_back(c.codepoint);
    warm = true;
    SetVerticesDirty();
}

void Text::WarmGlyphsUnder(GameObject& root, std::string_view extra) {
    for (Text* t : root.GetComponentsInChildren<Text>(true)) t->WarmGlyphs(extra);
}

// Warming comes before the layout, so if it restarts the atlas, the generation check in
// EnsureLayout sees that before any quad is copied.
void Text::OnPopulateMesh(VertexHelper& vh) {
    // Only here, where the canvas has passed its scale, so glyphs are drawn at the sizes shown.
    if (warm) {
        EnsureParsed();
        UiSystem& ui = UiSystem::Get();
        generator.Warm(chars, Settings(), ui.Fonts(), ui.Glyphs(), warmExtra);
    }
    EnsureLayout();
    // Each quad is four vertices in a row and needs six indices: room for 128 vertices asks for
    // 192 indices.
    const auto& q = generator.Quads();
    // The mesh keeps the room the layout keeps (twice the longest text seen).
    vh.Reserve(q.capacity(), q.capacity() / 4 * 6);
    for (size_t i = 0; i + 3 < q.size(); i += 4) vh.AddQuad(&q[i]);
}

// Measured without wrapping, so the rectangle plays no part and the width passed is unused.
float Text::preferredWidth() {
    EnsureParsed();
    if (!prefWidthValid) {
        prefWidth = generator.Measure(chars, content, Settings(), UiSystem::Get().Fonts(), false, 0).x;
        prefWidthValid = true;
    }
    return prefWidth;
}

// The result depends on the wrapping width, so it is kept together with the width it was measured
// for; a rectangle going from 200 to 300 wide measures again.
float Text::preferredHeight() {
    EnsureParsed();
    float width = rectTransform().rect().width;
    if (!prefHeightValid || prefHeightForWidth != width) {
        bool wrap = hWrap == HorizontalWrapMode::Wrap;
        prefHeight = generator.Measure(chars, content, Settings(), UiSystem::Get().Fonts(), wrap, width).y;
        prefHeightValid = true;
        prefHeightForWidth = width;
    }
    return prefHeight;
}

float Text::renderedWidth() {
    EnsureLayout();
    return generator.renderedWidth();
}
float Text::renderedHeight() {
    EnsureLayout();
    return generator.renderedHeight();
}
int Text::lineCount() {
    EnsureLayout();
    return generator.lineCount();
}
float Text::fittedFontSize() {
    EnsureLayout();
    return generator.fontSizeUsed();
}
bool Text::isMalformed() {
    EnsureParsed();
    return malformed;
}
int Text::CharCount() {
    EnsureParsed();
    return int(chars.size());
}
// Indexes outside the range are clamped, so a negative one gives the first caret and one past the
// last char gives the end of the text.
Vec2 Text::CaretPosition(int charIndex) {
    EnsureLayout();
    const auto& c = generator.CaretPositions();
    if (c.empty()) return {0, 0};
    return c[size_t(std::clamp(charIndex, 0, int(c.size()) - 1))];
}

// Being const, it does not lay out, but answers from the generator's present state. Null means
// that no inline sprite needs a texture.
const Texture* Text::mainTexture() const {
    return atlas && generator.hasSprites() ? atlas->texture().get() : nullptr;
}

void Text::OnDestroy() {
    atlas.reset();
    Graphic::OnDestroy();
}

}  // namespace eng

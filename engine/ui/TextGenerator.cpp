/*
 * Turns parsed chars into positioned, coloured quads. Shape finds each char's glyphs and advances
 * for a font size of 1 and keeps them until the chars change. Break scales those advances and cuts
 * the text into lines, which Measure returns as a size. Populate picks the size, runs Break, then
 * walks the lines emitting vertices and carets. Warm uses the same shaping to draw glyphs into the
 * atlas ahead of need. All share the member buffers, so each Break overwrites the lines of the one
 * before, and source must be the string the chars were parsed from.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/SpriteAtlas.h"

#include <string>
#include <unordered_set>

namespace eng {

namespace {

// Slack for rounding in the fit tests: without it, a rectangle exactly as wide as its text could
// wrap because of a tiny float difference.
constexpr float kEps = 0.01f;
constexpr float kSpriteHeightEm = 1.0f;

// Spaces are places to break and are not drawn. The no-break space 0xA0 is left out, so a line
// does not break at it.
bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
bool IsControl(uint32_t cp) { return cp < 0x20 || cp == 0x7F; }

// Code points that may start a new line on their own (CJK text has no spaces).
bool BreaksAnywhere(uint32_t cp) { return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF); }

// Chars the shaper draws; the rest are placed by the layout itself.
bool Shaped(const RichChar& c) { return !c.sprite && !IsControl(c.codepoint) && c.codepoint != '\t'; }

// Joiners and combining marks stay in the run before them, so the shaper sees the whole cluster.
bool JoinsPrevious(uint32_t cp) { return cp == 0x200C || cp == 0x200D || (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0xFE00 && cp <= 0xFE0F); }

// The name is cut from source by the char's offsets, and substr throws if the start lies past the
// end, so chars and source must belong together. Each missing name is logged once per atlas, since
// layouts and best-fit tries look it up again and again.
const Sprite* InlineSprite(const RichChar& c, std::string_view source, const SpriteAtlas* atlas) {
    if (!atlas) return nullptr;
    std::string_view name = source.substr(c.nameStart, c.nameLength);
    auto sprite = atlas->Find(name);
    if (!sprite) {
        static std::unordered_set<std::string> logged;
        if (logged.insert(atlas->name() + "/" + std::string(name)).second)
            Log::Warning("UI", "inline sprite '{}' is not in atlas '{}'", name, atlas->name());
        return nullptr;
    }
    return sprite.get();  // the atlas keeps it alive
}

// Whole pixel sizes best fit lands on: every size up to 16, then steps of a twelfth of an octave
// (about 6 %, hard to tell apart). A best-fit text whose length keeps changing so draws its glyphs
// at a dozen sizes per octave, which the atlas can hold ahead, instead of at every whole size.
constexpr int kLadderTop = 512;
// Step 1 gives 16 * 2^(1/12) = 16.95, so 17; step 12 gives 32 and step 60 gives 512, the last one
// kept. The list is built once and rises strictly, which the search in Populate relies on.
const std::vector<int>& FitLadder() {
    static const std::vector<int> ladder = [] {
        std::vector<int> v;
        for (int px = 1; px <= 16; ++px) v.push_back(px);
        for (int step = 1;; ++step) {
            const int px = int(std::lround(16.0 * std::exp2(double(step) / 12.0)));
            if (px > kLadderTop) break;
            if (px > v.back()) v.push_back(px);
        }
        return v;
    }();
    return ladder;
}

}  // namespace

// Gives the font sizes to try, in rising order and never empty. The ladder is in screen pixels, so
// its steps are divided by the scale: with sizes 10 to 40 at scale 2, pixels between 20 and 80
// qualify, and 32 pixels becomes size 16. Both ends are added as they are, even off the ladder.
void TextGenerator::FitSizes(const TextGenerationSettings& s, std::vector<float>& out) {
    out.clear();
    if (!s.bestFit) {
        out.push_back(std::max(s.fontSize, 0.01f));
        return;
    }
    const float scale = std::max(s.scaleFactor, 0.01f);
    // A minimum above the maximum gives way: 40 and 10 leave only size 10.
    const int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(lo, s.maxSize);
    const long loPx = std::lround(float(lo) * scale), hiPx = std::lround(float(hi) * scale);
    out.push_back(float(lo));
    for (int px : FitLadder())
        if (px > loPx && px < hiPx) out.push_back(float(px) / scale);
    if (hi > lo) out.push_back(float(hi));
}

// With a base of 32, a factor of 1.5 gives 48, while an absolute 20 stays 20. Zero or less means
// that the char has no size of its own.
float TextGenerator::CharSize(const RichChar& c, float base) const {
    if (c.size <= 0) return base;
    return c.sizeIsFactor ? base * c.size : c.size;
}

// Every buffer grows together, to twice what is asked and at least a HUD number's worth, so a
// text whose length changes (a score, a timer) stops allocating after its first few layouts.
void TextGenerator::MakeRoom(size_t chars) {
    // Growth runs ahead of need: 33 chars reserve room for 66, and nothing more is reserved until
    // a text exceeds that. The room for quads assumes one glyph per char, so clusters with more
    // glyphs may still make that vector grow.
    if (chars <= roomFor) return;
    roomFor = std::max<size_t>(32, 2 * chars);
    const size_t n = roomFor;
    shapedFrom.reserve(n);
    glyphs.reserve(n);
    firstGlyph.reserve(n + 1);
    glyphFace.reserve(n);
    emAdvance.reserve(n);
    runCodepoints.reserve(n);
    advances.reserve(n);
    sizes.reserve(n);
    lines.reserve(std::max<size_t>(4, n / 8));
    quads.reserve(4 * n);
    carets.reserve(n + 1);
}

// Fills glyphs, firstGlyph, glyphFace and emAdvance. Advances are per unit of font size, so the
// key leaves out the font size, scale and colour: best fit can try many sizes, and a recoloured
// text lay out again, without shaping anew. Anything new that affects the choice of glyph must go
// into the key, or old glyphs would be reused.
void TextGenerator::Shape(const std::vector<RichChar>& chars, bool bold, FontLibrary& fonts) {
    const size_t n = chars.size();
    MakeRoom(n);
    auto keyOf = [bold](const RichChar& c) { return ShapeKey{c.codepoint, c.size, bold || c.bold, c.sizeIsFactor, c.sprite}; };
    bool same = shapedWith == &fonts && shapedFrom.size() == n;
    for (size_t i = 0; same && i < n; ++i) same = shapedFrom[i] == keyOf(chars[i]);
    if (same) return;
    shapedWith = &fonts;
    shapedFrom.resize(n);
    for (size_t i = 0; i < n; ++i) shapedFrom[i] = keyOf(chars[i]);

    glyphs.clear();
    firstGlyph.assign(n + 1, 0);
    glyphFace.assign(n, 0);
    emAdvance.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const RichChar& c = chars[i];
        if (!Shaped(c)) continue;
        // A joining char takes the face of the char before it, because a change of face would end
        // the run and split the cluster.
        if (i > 0 && JoinsPrevious(c.codepoint) && Shaped(chars[i - 1]))
            glyphFace[i] = glyphFace[i - 1];
        else
            glyphFace[i] = fonts.Resolve(c.codepoint, bold || c.bold).face;
    }
    size_t i = 0;
    while (i < n) {
        firstGlyph[i] = uint32_t(glyphs.size());
        const RichChar& c = chars[i];
        if (!Shaped(c)) {
            // A tab is as wide as four regular spaces. Other unshaped chars keep an advance of 0
            // here; sprites get theirs in Break.
            if (c.codepoint == '\t') emAdvance[i] = fonts.Resolve(' ', false).advance * 4;
            ++i;
            continue;
        }
        // A run: one face, one style.
        size_t end = i + 1;
        while (end < n && Shaped(chars[end]) && glyphFace[end] == glyphFace[i] && keyOf(chars[end]).bold == keyOf(c).bold &&
               chars[end].size == c.size && chars[end].sizeIsFactor == c.sizeIsFactor)
            ++end;
        size_t g = glyphs.size();
        // A Latin run below the combining marks shapes to its chars' own glyphs and advances
        // (kerning and ligatures are off): take them straight, which keeps changing HUD numbers cheap.
        bool plain = glyphFace[i] != FontLibrary::kDevanagari;
        for (size_t j = i; plain && j < end; ++j) plain = chars[j].codepoint < 0x0300;
        if (plain) {
            for (size_t j = i; j < end; ++j) {
                const FontGlyph& fg = fonts.Resolve(chars[j].codepoint, keyOf(chars[j]).bold);
                glyphs.push_back({uint32_t(j - i), fg.glyphIndex, fg.advance, 0, 0});
            }
        } else {
            runCodepoints.clear();
            for (size_t j = i; j < end; ++j) runCodepoints.push_back(chars[j].codepoint);
            fonts.Shape(glyphFace[i], runCodepoints.data(), runCodepoints.size(), glyphs);
        }
        // Clusters rise left to right: each char owns the glyphs of its cluster; the others of
        // the cluster own none and take no room.
        for (size_t j = i; j < end; ++j) {
            firstGlyph[j] = uint32_t(g);
            // With glyph clusters 0, 0, 2 over three chars, the first char takes two glyphs, the
            // second none and the third one. A char's glyphs run from firstGlyph[j] up to
            // firstGlyph[j + 1], so an empty span marks the rest of a cluster.
            for (; g < glyphs.size() && glyphs[g].cluster <= j - i; ++g) emAdvance[j] += glyphs[g].advance;
        }
        i = end;
    }
    // The extra end entry lets the last char's span be read like the others.
    firstGlyph[n] = uint32_t(glyphs.size());
}

// Wraps greedily at k times the font size and returns the widest line and the sum of the line
// heights, before any truncation. It leaves advances, sizes and lines for Populate. k also scales
// chars with an absolute size, so best fit shrinks the whole text evenly.
Vec2 TextGenerator::Break(const std::vector<RichChar>& chars, std::string_view source, const TextGenerationSettings& s,
                          FontLibrary& fonts, float k, bool wrap, float width) {
    Shape(chars, s.bold, fonts);
    const size_t n = chars.size();
    advances.resize(n);
    sizes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const RichChar& c = chars[i];
        float size = CharSize(c, s.fontSize) * k;
        sizes[i] = size;
        if (c.sprite) {
            const Sprite* sp = InlineSprite(c, source, s.sprites);
            float aspect = sp && sp->rect().height > 0 ? sp->rect().width / sp->rect().height : 1.0f;
            // A 64x32 sprite at size 20 is 40 wide plus a gap of 1, so 41. A sprite that is not
            // found takes no room.
            advances[i] = sp ? size * kSpriteHeightEm * aspect + size * 0.05f : 0.0f;
        } else {
            advances[i] = emAdvance[i] * size;
        }
    }

    lines.clear();
    const float baseSize = s.fontSize * k;
    size_t start = 0;
    float x = 0;
    long lastBreak = -1;  // a space (dropped at the break) or a char a line may start with
    bool breakIsSpace = false;
    // Closes the line [start, end) and begins the next one at next. Trailing spaces stay in the
    // range, so they get carets, but do not count in the width, which would push centred and
    // right-aligned text to the left.
    auto endLine = [&](size_t end, size_t next) {
        size_t visibleEnd = end;
        while (visibleEnd > start && IsSpace(chars[visibleEnd - 1].codepoint)) --visibleEnd;
        float w = 0, maxSize = 0;
        for (size_t j = start; j < end; ++j) maxSize = std::max(maxSize, sizes[j]);
        for (size_t j = start; j < visibleEnd; ++j) w += advances[j];
        // An empty line has no chars to size it, so it takes the height of the base font size.
        if (maxSize <= 0) maxSize = baseSize;
        lines.push_back({uint32_t(start), uint32_t(end), w, maxSize * fonts.lineHeight() * s.lineSpacing, maxSize});
        start = next;
    };
    for (size_t i = 0; i < n; ++i) {
        const uint32_t cp = chars[i].codepoint;
        if (cp == '\n') {
            endLine(i, i + 1);
            x = 0;
            lastBreak = -1;
            continue;
        }
        // The rest of a shaped cluster (a vowel sign, a virama) never starts a line.
        const bool continuesCluster = i > 0 && Shaped(chars[i]) && Shaped(chars[i - 1]) && firstGlyph[i] == firstGlyph[i + 1];
        // A space never starts a wrap, so spaces may hang past the edge. Requiring i > start keeps
        // at least one char on each wrapped line, even when that char alone is wider than the
        // rectangle.
        if (wrap && !IsSpace(cp) && !continuesCluster && i > start && x + advances[i] > width + kEps) {
            // A space is dropped at the break, while a char that may start a line is kept. If that
            // char already starts this line, breaking there would give an empty line, so the line
            // is cut before char i instead.
            if (lastBreak >= long(start) && (breakIsSpace || size_t(lastBreak) > start)) {
                size_t at = size_t(lastBreak);
                endLine(at, breakIsSpace ? at + 1 : at);
            } else {
                endLine(i, i);
            }
            x = 0;
            // Chars between the break and i have moved to the new line, so their width is added up
            // again. With "aaa bbb", unit advances and width 5, the second b overflows, the line
            // ends at the space, and x restarts at 1 for the first b.
            for (size_t j = start; j < i; ++j) x += advances[j];
            lastBreak = -1;
        }
        if (IsSpace(cp)) {
            lastBreak = long(i);
            breakIsSpace = true;
        } else if (BreaksAnywhere(cp)) {
            lastBreak = long(i);
            breakIsSpace = false;
        }
        x += advances[i];
    }
    // The last line is added even when empty, so empty text has one line, and text ending in a
    // newline has an empty line after it.
    endLine(n, n);

    Vec2 block{0, 0};
    for (const Line& l : lines) {
        block.x = std::max(block.x, l.width);
        block.y += l.height;
    }
    return block;
}

// Measures at the plain font size, ignoring best fit. It overwrites the lines and advances but not
// the quads, carets or drawn sizes, so the results of an earlier Populate stay usable.
Vec2 TextGenerator::Measure(const std::vector<RichChar>& chars, std::string_view source, const TextGenerationSettings& s,
                            FontLibrary& fonts, bool wrap, float width) {
    return Break(chars, source, s, fonts, 1.0f, wrap, width);
}

void TextGenerator::WarmGlyph(uint8_t face, uint32_t glyphIndex, const RichChar& sizing, float fontSize, float scale,
                              FontLibrary& fonts, GlyphAtlas& atlas) {
    const WarmedGlyph key{glyphIndex, face, sizing.sizeIsFactor, sizing.size};
    // The list is kept sorted for this binary search, so new keys must go in at the place it
    // finds.
    auto at = std::lower_bound(warmed.begin(), warmed.end(), key);
    if (at != warmed.end() && *at == key) return;
    // Recorded before drawing, so a glyph whose drawing stops early is not tried again until Warm
    // clears the list.
    warmed.insert(at, key);
    // As Populate sizes it: the char's own size, times the fit's share of the font size.
    const float base = std::max(fontSize, 0.01f), own = CharSize(sizing, fontSize);
    for (float size : fitSizes)
        if (!atlas.DrawAhead(fonts, face, glyphIndex, int(std::lround(own * (size / base) * scale)))) return;
}

void TextGenerator::Warm(const std::vector<RichChar>& chars, const TextGenerationSettings& s, FontLibrary& fonts,
                         GlyphAtlas& atlas, const std::vector<uint32_t>& extra) {
    const float scale = std::max(s.scaleFactor, 0.01f);
    // Holds what decides the pixel sizes and faces, along with the atlas generation. When any of
    // it changes, including an atlas that started over, the list of warmed glyphs no longer holds
    // and is cleared.
    const WarmKey key{scale, s.fontSize, s.minSize, s.maxSize, s.bestFit, s.bold, atlas.Generation()};
    if (key != warmFor) {
        warmed.clear();
        warmFor = key;
        extraWarmed = false;
    }
    FitSizes(s, fitSizes);
    if (!extraWarmed) {
        extraWarmed = true;
        const RichChar plain;
        for (uint32_t cp : extra) {
            if (IsSpace(cp) || IsControl(cp)) continue;
            const FontGlyph& fg = fonts.Resolve(cp, s.bold);
            WarmGlyph(fg.face, fg.glyphIndex, plain, s.fontSize, scale, fonts, atlas);
        }
    }
    // The shaping is kept, so a Populate that follows with the same chars and weight does not
    // repeat it.
    Shape(chars, s.bold, fonts);
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!Shaped(chars[i]) || IsSpace(chars[i].codepoint)) continue;
        for (uint32_t gi = firstGlyph[i]; gi < firstGlyph[i + 1]; ++gi)
            WarmGlyph(glyphFace[i], glyphs[gi].glyphIndex, chars[i], s.fontSize, scale, fonts, atlas);
    }
}

// Works in order: choose the size, break the lines, drop those that do not fit, place the block by
// its alignment, then emit each char. Quads, carets and drawn sizes describe this call until the
// next one.
void TextGenerator::Populate(const std::vector<RichChar>& chars, std::string_view source, const TextGenerationSettings& s,
                             FontLibrary& fonts, GlyphAtlas& atlas) {
    quads.clear();
    spritesDrawn = false;
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const Rect& r = s.rect;
    const float base = std::max(s.fontSize, 0.01f);

    float k = 1.0f;
    usedSize = base;
    if (s.bestFit) {
        // The largest of the fit sizes at which the text fits the rectangle (the smallest if none).
        FitSizes(s, fitSizes);
        // Binary search for the last size that fits. Index 0 is the fallback and is not tested,
        // and starting lo at 1 keeps hi = mid - 1 from dropping below zero. With five sizes, index
        // 2 is tried first; if it fits and 3 does not, 2 is used.
        size_t lo = 1, hi = fitSizes.size() - 1, best = 0;
        while (lo <= hi) {
            const size_t mid = (lo + hi) / 2;
            Vec2 b = Break(chars, source, s, fonts, fitSizes[mid] / base, wrap, r.width);
            if (b.y <= r.height + kEps && (wrap || b.x <= r.width + kEps)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        usedSize = fitSizes[best];
        k = usedSize / base;
    }
    // Needed even after best fit, because the last size tried may not be the one chosen, and its
    // lines are still in the buffers.
    Break(chars, source, s, fonts, k, wrap, r.width);

    size_t visible = lines.size();
    // Only whole lines are kept: three lines of 20 in a height of 50 leave two, as the third would
    // reach 60. If even the first is too tall, nothing is drawn.
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        float h = 0;
        for (visible = 0; visible < lines.size(); ++visible) {
            if (h + lines[visible].height > r.height + kEps) break;
            h += lines[visible].height;
        }
    }
    float blockHeight = 0, blockWidth = 0;
    for (size_t l = 0; l < visible; ++l) {
        blockHeight += lines[l].height;
        blockWidth = std::max(blockWidth, lines[l].width);
    }
    drawnWidth = blockWidth;
    drawnHeight = blockHeight;
    drawnLines = int(visible);

    // Relies on the enum running left, centre, right through the upper, middle and lower rows: 5
    // gives column 2 and row 1, the middle right. Y points up, so the upper row starts at yMax.
    const int column = int(s.alignment) % 3, row = int(s.alignment) / 3;
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockHeight * 0.5f : r.yMin() + blockHeight;

    // Chars on truncated lines are not visited below, so they keep this caret at the start of the
    // block.
    carets.assign(chars.size() + 1, Vec2(r.xMin(), top - base * fonts.ascender()));
    const Color32 baseColor = Color32::From(s.color);
    const float pxScale = std::max(s.scaleFactor, 0.01f);

    float lineTop = top;
    for (size_t l = 0; l < visible; ++l) {
        const Line& line = lines[l];
        const float extent = line.maxSize * fonts.lineHeight();
        const float baseline = lineTop - (line.height - extent) * 0.5f - line.maxSize * fonts.ascender();
        float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
        for (size_t i = line.start; i < line.end; ++i) {
            const RichChar& c = chars[i];
            carets[i] = {x, baseline};
            Color32 col = baseColor;
            // A tag's colour replaces the text's, but its alpha is multiplied, so fading the text
            // fades coloured parts too. Adding 127 rounds to nearest: 128 and 128 give 16511 / 255
            // = 64, and a full 255 leaves the other alpha unchanged.
            if (c.hasColor) col = {c.color.r, c.color.g, c.color.b, uint8_t((unsigned(c.color.a) * baseColor.a + 127) / 255)};
            auto emit = [&](float x0, float y0, float x1, float y1, const Rect& uv, UiVertexKind kind, Color32 col) {
                Color32 corner[4] = {col, col, col, col};  // bl, tl, tr, br
                // The gradient spans each glyph's own quad, not the whole text, and multiplies the
                // colour. Its components need to lie in 0 to 1, as the products are stored in
                // bytes.
                if (s.useGradient) {
                    const Color* gc[4] = {&s.gradient.bottomLeft, &s.gradient.topLeft, &s.gradient.topRight, &s.gradient.bottomRight};
                    for (int q = 0; q < 4; ++q) {
                        const Color& g = *gc[q];
                        corner[q] = {uint8_t(col.r * g.r + 0.5f), uint8_t(col.g * g.g + 0.5f), uint8_t(col.b * g.b + 0.5f),
                                     uint8_t(col.a * g.a + 0.5f)};
                    }
                }
                quads.push_back({{x0, y0, 0}, corner[0], {uv.xMin(), uv.yMin()}, kind});
                quads.push_back({{x0, y1, 0}, corner[1], {uv.xMin(), uv.yMax()}, kind});
                quads.push_back({{x1, y1, 0}, corner[2], {uv.xMax(), uv.yMax()}, kind});
                quads.push_back({{x1, y0, 0}, corner[3], {uv.xMax(), uv.yMin()}, kind});
            };
            if (c.sprite) {
                if (const Sprite* sp = InlineSprite(c, source, s.sprites)) {
                    float h = sizes[i] * kSpriteHeightEm;
                    // Same shape as in Break, but without the gap, which stays empty to the right
                    // of the sprite.
                    float w = sp->rect().height > 0 ? h * sp->rect().width / sp->rect().height : h;
                    float y0 = baseline + fonts.descender() * sizes[i] * 0.5f;
                    // Sprites keep their own colours, tinted only by the text's alpha.
                    emit(x, y0, x + w, y0 + h, sp->uvRect(), UiVertexKind::Textured, {255, 255, 255, baseColor.a});
                    spritesDrawn = true;
                }
            } else if (!IsSpace(c.codepoint) && !IsControl(c.codepoint)) {
                // The shaper's glyphs for this char's cluster, by its advances and offsets.
                const int px = int(std::lround(sizes[i] * pxScale));
                float pen = x;
                for (uint32_t gi = firstGlyph[i]; gi < firstGlyph[i + 1]; ++gi) {
                    const ShapedGlyph& sg = glyphs[gi];
                    const AtlasGlyph& g = atlas.Get(fonts, glyphFace[i], sg.glyphIndex, px);
                    if (!g.empty) {
                        const float x0 = pen + sg.xOffset * sizes[i] + g.bearingX / pxScale;
                        const float y1 = baseline + sg.yOffset * sizes[i] + g.bearingY / pxScale;
                        emit(x0, y1 - g.height / pxScale, x0 + g.width / pxScale, y1, g.uv, UiVertexKind::Glyph, col);
                    }
                    // Moves on even when the glyph is empty, so later glyphs of the cluster keep
                    // their places.
                    pen += sg.advance * sizes[i];
                }
            }
            x += advances[i];
        }
        // Sets the caret after the last char, which is also that of a newline or space dropped at
        // the break. If the next line starts at this same index, its first char overwrites the
        // value.
        carets[line.end] = {x, baseline};
        lineTop -= line.height;
    }
}

}  // namespace eng

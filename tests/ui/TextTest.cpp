/*
 * Checks text from markup to mesh: parsing tags and UTF-8, wrapping, alignment, best fit, glyph
 * caching, font fallback and Devanagari shaping. The parser and the table of fit sizes are called
 * directly, while the rest goes through a Text on a canvas, set up by MakeText. Tests change a
 * property and then read a measure or Mesh(), which has to reflect the change at once. A drawn
 * glyph is four vertices and a space is none, so vertex counts tell how many glyphs were drawn.
 * The glyph atlas and font library belong to the UI system, so the atlas tests compare counts from
 * before and after a step.
 */
#include "UiFixture.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using eng::RichChar;
using eng::RichTextParser;
using eng::Text;
using eng::TextAnchor;
using uitest::Place;

std::string Plain(const std::vector<RichChar>& chars) {
    std::string out;
    // Keeps results comparable as plain ASCII: a sprite becomes '@' and a code point above 127
    // becomes '?'.
    for (const RichChar& c : chars) out += c.sprite ? '@' : char(c.codepoint < 128 ? c.codepoint : '?');
    return out;
}

TEST(RichTextParserTest, TagsAndMalformedInput) {
    struct Case {
        const char* input;
        bool ok;
        const char* shown;  // '@' marks an inline sprite
    };
    // Two kinds of odd input are told apart. Text that is not a known tag, such as "1 < 2" or
    // <unknown>, is kept as typed and still parses. A known tag that is unclosed, crossed, stray
    // or given a bad value fails the parse, and then the whole input is shown as typed, good tags
    // included.
    const Case cases[] = {
        {"plain", true, "plain"},
        {"<color=red>Hot</color> dog", true, "Hot dog"},
        {"<color=#FF000080>a</color>", true, "a"},
        {"<color=yellow><size=40>12</size></color>", true, "12"},
        {"<b>bold</b> and <i>it</i>", true, "bold and it"},
        {"coin <sprite name=coin> x3", true, "coin @ x3"},
        {"<sprite name=\"gem\">", true, "@"},
        {"1 < 2 and 3 > 2", true, "1 < 2 and 3 > 2"},
        {"<unknown>tag</unknown>", true, "<unknown>tag</unknown>"},
        {"<color=red>unclosed", false, "<color=red>unclosed"},
        {"<b>crossed<color=red></b></color>", false, "<b>crossed<color=red></b></color>"},
        {"stray </b> close", false, "stray </b> close"},
        {"<color=nocolour>x</color>", false, "<color=nocolour>x</color>"},
        {"<size=big>x</size>", false, "<size=big>x</size>"},
        {"<color=#12>x</color>", false, "<color=#12>x</color>"},
        {"<sprite>", false, "<sprite>"},
    };
    std::vector<RichChar> chars;
    for (const Case& c : cases) {
        // The same vector serves all cases, so Parse has to replace its contents and not append to
        // them.
        EXPECT_EQ(RichTextParser::Parse(c.input, true, chars), c.ok) << c.input;
        EXPECT_EQ(Plain(chars), c.shown) << c.input;
    }

    // Four characters remain, one for each nesting state: no tag, colour, colour with size, and
    // bold after the others have closed. A size of 0 means that no size tag applies.
    ASSERT_TRUE(RichTextParser::Parse("a<color=#10203040>b<size=20>c</size></color><b>d</b>", true, chars));
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_FALSE(chars[0].hasColor);
    EXPECT_TRUE(chars[1].hasColor);
    EXPECT_EQ(chars[1].color, (eng::Color32{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(chars[2].size, 20);
    EXPECT_EQ(chars[1].size, 0);
    EXPECT_TRUE(chars[3].bold);
    EXPECT_FALSE(chars[2].bold);

    ASSERT_TRUE(RichTextParser::Parse("<b>x</b>", false, chars)) << "rich text off keeps tags as text";
    EXPECT_EQ(Plain(chars), "<b>x</b>");

    // Two bytes, three bytes and one invalid byte: C3 A9 is U+00E9, E4 B8 AD is U+4E2D, and FF
    // cannot occur in UTF-8. The bad byte costs one character and does not fail the parse.
    ASSERT_TRUE(RichTextParser::Parse("\xC3\xA9\xE4\xB8\xAD\xFF", true, chars));
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].codepoint, 0xE9u);
    EXPECT_EQ(chars[1].codepoint, 0x4E2Du);
    EXPECT_EQ(chars[2].codepoint, 0xFFFDu) << "a bad byte becomes the replacement character";
}

class TextTest : public uitest::UiTest {
protected:
    Text* MakeText(const std::string& s, eng::Vec2 size, float fontSize = 32) {
        // Texts made in one test share a canvas, created on first use.
        if (!canvas) canvas = MakeCanvas();
        Text* t = Add<Text>("Text", canvas->transform(), {.size = size});
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    // Null at the start of each test, since googletest builds a new fixture object for every one.
    eng::Canvas* canvas = nullptr;
};

TEST_F(TextTest, PreferredWidthWrappingAndLines) {
    Text* t = MakeText("Hello world", {1000, 200});
    const float one = t->preferredWidth();
    EXPECT_GT(one, 100);
    EXPECT_LT(one, 250);
    EXPECT_EQ(t->lineCount(), 1);
    EXPECT_NEAR(t->renderedWidth(), one, 0.01);

    t->SetText("Hello world Hello world");
    // More than double, because the longer text has an extra space between its halves.
    EXPECT_GT(t->preferredWidth(), 2 * one) << "preferred width ignores the rectangle";

    // Narrower than one word pair: wraps at the spaces.
    t->rectTransform().SetSizeDelta({one + 5, 400});
    EXPECT_EQ(t->lineCount(), 2);
    EXPECT_LE(t->renderedWidth(), one + 5);
    // lineHeight() is per unit of font size, so two lines at size 32 take 2 * 32 times it.
    EXPECT_NEAR(t->preferredHeight(), 2 * 32 * eng::UiSystem::Get().Fonts().lineHeight(), 0.5);

    // A word longer than the line breaks inside it.
    t->SetText("Supercalifragilistic");
    t->rectTransform().SetSizeDelta({100, 400});
    EXPECT_GE(t->lineCount(), 3);
    EXPECT_LE(t->renderedWidth(), 100.01f);

    // Overflow keeps one line; truncation drops lines that do not fit.
    t->SetHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->lineCount(), 1);
    t->SetHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
    // With 40 units of height one line at size 32 fits and the others are dropped. They come back
    // when vertical overflow is allowed below.
    t->rectTransform().SetSizeDelta({100, 40});
    EXPECT_EQ(t->lineCount(), 1);
    t->SetVerticalOverflow(eng::VerticalWrapMode::Overflow);
    EXPECT_GE(t->lineCount(), 3);

    // Vertical overflow is still on, so the 40 unit height does not drop any of the three lines.
    t->SetText("a\n\nb");
    EXPECT_EQ(t->lineCount(), 3) << "explicit line breaks, an empty line kept";
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
    Text* t = MakeText("Hi", {400, 200});
    struct Case {
        TextAnchor a;
        int column, row;
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 1, 1}, Case{TextAnchor::LowerRight, 2, 2}}) {
        t->SetAlignment(c.a);
        const auto& verts = t->Mesh().Vertices();
        ASSERT_FALSE(verts.empty());
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (auto& v : verts) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
        const float wantX[3] = {-200, 0, 200}, wantY[3] = {100, 0, -100};
        // The block's centre is expected 20 units in from the edge it is aligned to, give or take
        // 25. For the upper left that is x = -180 and y = 80 in a rect reaching from -200 to 200
        // and from -100 to 100.
        EXPECT_NEAR(cx, wantX[c.column] + (c.column == 0 ? 20 : c.column == 2 ? -20 : 0), 25) << int(c.a);
        EXPECT_NEAR(cy, wantY[c.row] + (c.row == 0 ? -20 : c.row == 2 ? 20 : 0), 25) << int(c.a);
    }
}

// The scale is pixels per unit. What is not set here keeps its default.
eng::TextGenerationSettings FitSettings(int minSize, int maxSize, float scale) {
    eng::TextGenerationSettings s;
    s.bestFit = true;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.scaleFactor = scale;
    return s;
}

TEST_F(TextTest, BestFitChoosesTheLargestSizeThatFits) {
    Text* t = MakeText("Fit me in", {400, 60}, 32);
    t->SetBestFit(true, 10, 120);
    float fitted = t->fittedFontSize();
    EXPECT_GE(fitted, 10);
    EXPECT_LT(fitted, 120);
    EXPECT_LE(t->renderedHeight(), 60.01f);
    // The next size best fit may take would not fit the height or the width.
    std::vector<float> steps;
    // Same bounds as the text above at scale 1, so the list holds the size best fit has just
    // chosen and the search finds the step after it.
    eng::TextGenerator::FitSizes(FitSettings(10, 120, 1), steps);
    auto next = std::upper_bound(steps.begin(), steps.end(), fitted);
    // The list ends at 120 and the fitted size is below that, so a next step has to exist before
    // it is dereferenced.
    ASSERT_NE(next, steps.end());
    t->SetBestFit(false, 10, 120);
    t->SetFontSize(*next);
    // Without this, lines that do not fit would be dropped and the line count could hide that the
    // size is too large.
    t->SetVerticalOverflow(eng::VerticalWrapMode::Overflow);
    EXPECT_TRUE(t->preferredHeight() > 60 || t->lineCount() > 1);

    t->SetText("x");
    t->SetBestFit(true, 10, 40);
    EXPECT_EQ(t->fittedFontSize(), 40) << "short text stops at the maximum";
}

TEST(TextFitSizesTest, WholePixelStepsBetweenTheBounds) {
    struct Case {
        int minSize, maxSize;
        float scale;
        size_t mostSteps;  // about a dozen per octave above 16 pixels
    };
    // {24, 24} and {40, 20} are the edge cases: equal bounds give one step, and a minimum above
    // the maximum gives the maximum alone.
    const Case cases[] = {
        {28, 56, 1, 14}, {36, 72, 1, 14}, {28, 56, 2.0f / 3, 14}, {10, 20, 1, 12}, {24, 24, 1, 1}, {40, 20, 1, 1},
    };
    std::vector<float> steps;
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.minSize) + ".." + std::to_string(c.maxSize) + " x" + std::to_string(c.scale);
        eng::TextGenerator::FitSizes(FitSettings(c.minSize, c.maxSize, c.scale), steps);
        ASSERT_FALSE(steps.empty()) << name;
        EXPECT_EQ(steps.front(), float(std::min(c.minSize, c.maxSize))) << name;
        EXPECT_EQ(steps.back(), float(c.maxSize)) << name << ": a text that fits keeps its full size";
        EXPECT_LE(steps.size(), c.mostSteps) << name;
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_LT(steps[i - 1], steps[i]) << name;
            const float px = steps[i] * c.scale;
            // The loop starts at 1 and this skips the last step, so both bounds are exempt from
            // the whole pixel rule. With 28 to 56 at scale 2/3 they are 18.67 and 37.33 pixels,
            // while a step between them, such as 28.5, is exactly 19.
            if (i + 1 < steps.size()) {
                EXPECT_NEAR(px, std::round(px), 1e-3) << name << ": steps are whole pixels";
            }
        }
    }
    eng::TextGenerationSettings plain;
    plain.fontSize = 33;
    eng::TextGenerator::FitSizes(plain, steps);
    EXPECT_EQ(steps, std::vector<float>{33}) << "without best fit, the font size alone";
}

// A timer or score text grows digit by digit: best fit keeps to its steps, and a warmed text finds
// every glyph it shows in the atlas, while a text that is not warmed keeps drawing new ones.
TEST_F(TextTest, WarmedNumbersDrawNothingNewAsTheyGrow) {
    // Grows from four characters to nine, then drops back to four, so sizes are visited on the way
    // down and again at the top.
    const char* values[] = {"0.0s", "9.9s", "12.5s", "100.0s", "999.9s", "1000.0s", "12345.6s", "987654.3s", "7.7s"};
    std::vector<float> steps;
    eng::TextGenerator::FitSizes(FitSettings(20, 56, 1), steps);
    // Shows each value, lets Mesh() lay it out and draw its glyphs, and returns how many different
    // sizes were used. The float comparison can be exact because a fitted size has to be one of
    // the steps.
    auto sweep = [&](Text* t) {
        std::set<float> sizes;
        for (const char* v : values) {
            t->SetText(v);
            t->Mesh();
            sizes.insert(t->fittedFontSize());
            EXPECT_TRUE(std::find(steps.begin(), steps.end(), t->fittedFontSize()) != steps.end()) << v;
        }
        return sizes.size();
    };
    eng::GlyphAtlas& atlas = ui().Glyphs();

    Text* cold = MakeText("", {160, 60});
    cold->SetBestFit(true, 20, 56);
    // Keeps a number on one line, so that it shrinks as it grows longer instead of breaking.
    cold->SetHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    size_t before = atlas.GlyphCount();
    EXPECT_GE(sweep(cold), 4u) << "the numbers take several sizes";
    EXPECT_GT(atlas.GlyphCount(), before + 10) << "unwarmed, each new size draws its digits";

    Text* warm = MakeText("", {160, 60});
    warm->SetBestFit(true, 20, 56);
    warm->SetHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    warm->SetBold(true);  // a face the cold text did not draw
    // Covers each character that occurs in the values. One left out would be drawn during the
    // sweep and change the count.
    warm->WarmGlyphs("0123456789.s");
    // Comes before the count is taken, so that the glyphs drawn by warming are already in it.
    warm->Mesh();
    before = atlas.GlyphCount();
    EXPECT_GE(sweep(warm), 4u);
    EXPECT_EQ(atlas.GlyphCount(), before) << "warmed, every size was drawn ahead";

    // A char it never showed is drawn at every step once, then never again.
    warm->SetText("9x");
    warm->Mesh();
    const size_t withX = atlas.GlyphCount();
    EXPECT_GT(withX, before);
    warm->SetText("98765.4x");
    warm->Mesh();
    EXPECT_EQ(atlas.GlyphCount(), withX);
}

TEST_F(TextTest, DrawingAheadNeverRestartsTheAtlas) {
    // A small atlas of its own, so that it fills up after some letters and the UI's atlas is left
    // alone.
    eng::GlyphAtlas small(256);
    eng::FontLibrary& fonts = ui().Fonts();
    const uint32_t generation = small.Generation();
    int drawn = 0;
    bool refused = false;
    // Ends at the first refusal, so the count is the number of glyphs accepted before it.
    for (uint32_t cp = 'A'; cp <= 'z' && !refused; ++cp) {
        const eng::FontGlyph& g = fonts.Resolve(cp, false);
        refused = !small.DrawAhead(fonts, g.face, g.glyphIndex, 48);
        drawn += refused ? 0 : 1;
    }
    EXPECT_TRUE(refused) << "a half full atlas takes nothing ahead";
    EXPECT_GT(drawn, 4);
    // An unchanged generation means that the glyphs handed out earlier are still where they were.
    EXPECT_EQ(small.Generation(), generation);
    const eng::FontGlyph& a = fonts.Resolve('A', false);
    EXPECT_TRUE(small.DrawAhead(fonts, a.face, a.glyphIndex, 48)) << "a glyph it holds is there already";
    EXPECT_FALSE(small.Get(fonts, a.face, a.glyphIndex, 48).empty);
}

TEST_F(TextTest, RichColoursGradientAndMalformedFallback) {
    Text* t = MakeText("<color=#00FF00>G</color>W", {400, 100});
    // 0.5 * 255 rounds to 128, the alpha expected in both colours below.
    t->SetColor({1, 1, 1, 0.5f});
    const auto& v = t->Mesh().Vertices();
    // Vertices 0 to 3 are the G and 4 to 7 the W.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].color, (eng::Color32{0, 255, 0, 128})) << "tag colour, the text's alpha";
    EXPECT_EQ(v[4].color, (eng::Color32{255, 255, 255, 128}));

    t->SetColor(eng::Color::White());
    t->SetText("W");
    t->SetGradient({{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}});
    const auto& g = t->Mesh().Vertices();
    ASSERT_EQ(g.size(), 4u);
    // In a quad, vertex 0 is the bottom left and vertex 1 the top left, which is why the top
    // colour is looked up at 1.
    EXPECT_EQ(g[1].color, (eng::Color32{255, 0, 0, 255})) << "top left";
    EXPECT_EQ(g[0].color, (eng::Color32{0, 0, 255, 255})) << "bottom left";

    t->SetText("<b>oops</color>");
    EXPECT_TRUE(t->isMalformed());
    // 3 for <b>, 4 for the word and 8 for </color>.
    EXPECT_EQ(t->CharCount(), 15) << "shown as plain text, tags and all";
}

TEST_F(TextTest, IconsFallBackAndMissingGlyphsLogOnce) {
    Text* t = MakeText("\xEF\x80\x85", {200, 100});  // U+F005, a star in the icon font
    EXPECT_EQ(eng::UiSystem::Get().Fonts().Resolve(0xF005, false).face, eng::FontLibrary::kIcons);
    EXPECT_EQ(t->Mesh().Vertices().size(), 4u);

    // Cleared first, so that the counts below start from zero for this code point.
    te.logs().Clear();
    t->SetText("\xF0\x9F\x9B\xB8 \xF0\x9F\x9B\xB8");  // U+1F6F8 twice: in no font
    EXPECT_EQ(t->Mesh().Vertices().size(), 8u) << "a box stands in for each";
    EXPECT_EQ(te.logs().Count("U+1F6F8"), 1u);
    // A different text, so a new layout meets the missing glyph again and still adds no line.
    t->SetText("\xF0\x9F\x9B\xB8");
    t->Mesh();
    EXPECT_EQ(te.logs().Count("U+1F6F8"), 1u) << "logged once";
}

TEST_F(TextTest, DevanagariIsShapedFromTheFallbackFace) {
    eng::FontLibrary& fonts = eng::UiSystem::Get().Fonts();
    ASSERT_EQ(fonts.Resolve(0x0915, false).face, eng::FontLibrary::kDevanagari) << "KA comes from the Devanagari face";
    auto shape = [&](std::initializer_list<uint32_t> cps) {
        std::vector<uint32_t> in(cps);
        std::vector<eng::ShapedGlyph> out;
        fonts.Shape(eng::FontLibrary::kDevanagari, in.data(), in.size(), out);
        return out;
    };
    const auto ka = shape({0x0915});
    ASSERT_EQ(ka.size(), 1u);
    // Stored after KA but drawn before it, so the shaper swaps the two, and glyph order no longer
    // follows code point order.
    const auto ki = shape({0x0915, 0x093F});  // KA + sign I
    ASSERT_EQ(ki.size(), 2u);
    EXPECT_NE(ki[0].glyphIndex, ka[0].glyphIndex) << "the I sign comes first";
    EXPECT_EQ(ki[1].glyphIndex, ka[0].glyphIndex);
    // The cluster is the index of the first code point it came from, which is how the layout knows
    // not to break between the two glyphs.
    EXPECT_EQ(ki[0].cluster, 0u) << "one cluster for both";
    EXPECT_EQ(ki[1].cluster, 0u);
    EXPECT_EQ(shape({0x0915, 0x094D, 0x0937}).size(), 1u) << "KA + virama + SSA is one conjunct";

    // The text draws what the shaper gives, in its order and by its advances.
    Text* t = MakeText("\xE0\xA4\x95\xE0\xA4\xBF", {400, 100});  // कि
    const auto& v = t->Mesh().Vertices();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_LT(v[0].position.x, v[4].position.x) << "the I sign's quad is left of KA's";
    // Advances are per unit of font size, so they are multiplied by 32, MakeText's default.
    EXPECT_NEAR(t->preferredWidth(), (ki[0].advance + ki[1].advance) * 32, 0.01f);
    t->SetText("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7");  // क्ष
    EXPECT_EQ(t->Mesh().Vertices().size(), 4u);

    // Too narrow for one cluster: words break between clusters, never inside one.
    Text* narrow = MakeText("\xE0\xA4\x95\xE0\xA4\xBF\xE0\xA4\x95\xE0\xA4\xBF\xE0\xA4\x95\xE0\xA4\xBF",
                            {(ki[0].advance + ki[1].advance) * 16, 400});
    narrow->Mesh();
    EXPECT_EQ(narrow->lineCount(), 3);
}

TEST_F(TextTest, MixedLatinDevanagariAndNumbersKeepLatinLayout) {
    eng::FontLibrary& fonts = eng::UiSystem::Get().Fonts();
    const std::string latin = "Level 12 ";
    const std::string hindi = "\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\xB5\xE0\xA4\xB2";  // लेवल
    Text* alone = MakeText(latin + "x", {900, 100});
    // Drops the quad of the trailing x. The two iterators come from two Mesh() calls, so the mesh
    // must not be rebuilt between them.
    std::vector<eng::UiVertex> latinQuads(alone->Mesh().Vertices().begin(), alone->Mesh().Vertices().end() - 4);
    // "Level 12 " has nine characters, and its two spaces draw nothing.
    ASSERT_EQ(latinQuads.size(), 7u * 4u);
    float latinWidth = 0;
    for (char c : latin) latinWidth += fonts.Resolve(uint32_t(c), false).advance * 32;
    EXPECT_NEAR(alone->preferredWidth(), latinWidth + fonts.Resolve('x', false).advance * 32, 0.01f)
        << "Latin advances are the unkerned ones";

    Text* mixed = MakeText("<color=red>" + latin + "</color>" + hindi + " 34", {900, 100});
    const auto& v = mixed->Mesh().Vertices();
    // Guards the loop below, which indexes the mixed text's vertices by the Latin count.
    ASSERT_GE(v.size(), latinQuads.size() + 4u * 2u);
    for (size_t i = 0; i < latinQuads.size(); ++i) {
        // Both texts have the same rectangle and alignment, so the shared Latin start has to land
        // on the same coordinates whatever follows it.
        EXPECT_FLOAT_EQ(v[i].position.x, latinQuads[i].position.x) << "vertex " << i;
        EXPECT_FLOAT_EQ(v[i].position.y, latinQuads[i].position.y) << "vertex " << i;
        EXPECT_EQ(v[i].color, (eng::Color32{255, 0, 0, 255}));
    }
    std::vector<uint32_t> cps = {0x0932, 0x0947, 0x0935, 0x0932};
    std::vector<eng::ShapedGlyph> shaped;
    // Shaped separately, because the number of glyphs can differ from the number of code points.
    fonts.Shape(eng::FontLibrary::kDevanagari, cps.data(), cps.size(), shaped);
    float hindiWidth = 0;
    for (const auto& g : shaped) hindiWidth += g.advance * 32;
    EXPECT_EQ(v.size(), latinQuads.size() + 4 * shaped.size() + 4 * 2) << "Latin, the shaped glyphs, then 3 and 4";
    // Counts the advance of 3 twice, so it relies on 3 and 4 being equally wide in this face.
    const float space = fonts.Resolve(' ', false).advance * 32, digits = 2 * fonts.Resolve('3', false).advance * 32;
    EXPECT_NEAR(mixed->preferredWidth(), latinWidth + hindiWidth + space + digits, 0.01f);
}

TEST_F(TextTest, LayoutIsCachedUntilSomethingChanges) {
    Text* t = MakeText("Score 100", {400, 100});
    Frame();
    // Taken after one full frame, so the first build is already counted.
    uint32_t rebuilds = canvas->RebuildCount();
    Frame();
    EXPECT_EQ(canvas->RebuildCount(), rebuilds) << "nothing changed, nothing rebuilt";
    t->SetText("Score 200");
    Frame();
    // Exactly one more: a change costs a single rebuild on the next frame.
    EXPECT_EQ(canvas->RebuildCount(), rebuilds + 1);
    t->SetText("Score 200");
    Frame();
    EXPECT_EQ(canvas->RebuildCount(), rebuilds + 1) << "the same text again changes nothing";
}

}  // namespace

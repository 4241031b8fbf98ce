/*
 * Checks how an image turns its sprite, type and fill settings into a mesh, and how sprite atlases
 * load from disk. The mesh tests change one setting at a time on a single 200 x 100 image, read
 * Mesh() again and judge the result by area, vertex count or edge positions. The atlas test writes
 * its own PNG and JSON files to a temporary directory, adds that directory as an asset root and
 * looks atlases up by name, good ones and bad ones. Log text is part of what is tested, so the log
 * is cleared before each step that counts or searches it.
 */
#include "UiFixture.h"

#include "engine/asset/AssetStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>

namespace {

using eng::FillMethod;
using eng::Image;
using eng::ImageType;

// Area covered by the triangles of a mesh.
float Area(const eng::VertexHelper& vh) {
    const auto& v = vh.Vertices();
    const auto& idx = vh.Indices();
    float a = 0;
    // Stopping at i + 2 keeps an empty index list, or a tail shorter than a triangle, from being
    // read past its end.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        eng::Vec3 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes winding irrelevant, and
        // triangles that overlap are counted twice, so a mesh that covers a spot twice shows up as
        // too large.
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

class ImageTest : public uitest::UiTest {
protected:
    // The image sits centred on a new canvas, so its rect runs from -100 to 100 in x and from -50
    // to 50 in y. The edge positions in the tests rest on these numbers.
    Image* MakeImage() {
        eng::Canvas* c = MakeCanvas();
        return Add<Image>("Image", c->transform(), {.size = {200, 100}});
    }
};

TEST_F(ImageTest, FillAmountsCoverTheirShare) {
    Image* img = MakeImage();
    img->SetSprite("white");
    img->SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float share;
    };
    // The radial rows use only 0, 0.25, 0.5 and 1, where symmetry makes the covered area equal the
    // amount. At other angles a sweep across a rectangle need not cover a matching share.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 0.25f}, {FillMethod::Horizontal, 1, 0.6f, 0.6f},
        {FillMethod::Vertical, 0, 0.5f, 0.5f},     {FillMethod::Radial360, 0, 0.5f, 0.5f},
        {FillMethod::Radial360, 2, 0.25f, 0.25f},  {FillMethod::Radial360, 1, 1.0f, 1.0f},
        {FillMethod::Radial360, 0, 0.0f, 0.0f},    {FillMethod::Radial180, 0, 0.5f, 0.5f},
        {FillMethod::Radial90, 0, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        // A quarter of the 200 x 100 rect is 5000 square units, and the tolerance is one unit of
        // area.
        EXPECT_NEAR(Area(img->Mesh()), 200 * 100 * c.share, 1.0f) << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }

    // Horizontal from the right keeps the right edge.
    img->SetFillMethod(FillMethod::Horizontal);
    img->SetFillOrigin(1);
    img->SetFillAmount(0.5f);
    float minX = 1e9f;
    for (auto& v : img->Mesh().Vertices()) minX = std::min(minX, v.position.x);
    // The right half of a rect from -100 to 100 starts at x = 0.
    EXPECT_FLOAT_EQ(minX, 0);

    // Radial 360 from the top, clockwise: a quarter covers the top-right quadrant.
    img->SetFillMethod(FillMethod::Radial360);
    img->SetFillOrigin(2);
    img->SetFillAmount(0.25f);
    for (auto& v : img->Mesh().Vertices()) EXPECT_GE(v.position.x, -1e-3) << "right half only";
    // Origin and amount stay as they were, so the same quarter is now swept to the other side of
    // the top.
    img->SetFillClockwise(false);
    for (auto& v : img->Mesh().Vertices()) EXPECT_LE(v.position.x, 1e-3) << "counter-clockwise: left half";
}

TEST_F(ImageTest, SlicedKeepsBordersAndSimpleKeepsAspect) {
    Image* img = MakeImage();
    // An assert, because the counts and positions below mean nothing without this sprite's
    // borders.
    ASSERT_TRUE(img->SetSprite("rounded"));  // 64 x 64, borders 20
    img->SetType(ImageType::Sliced);
    const auto& v = img->Mesh().Vertices();
    EXPECT_EQ(v.size(), 36u) << "nine quads";
    bool leftBorder = false;
    // The rect's left edge is at -100, so a 20 unit border puts a column of vertices at -80.
    for (auto& p : v) leftBorder |= std::abs(p.position.x - (-100 + 20)) < 1e-3;
    EXPECT_TRUE(leftBorder) << "the left border keeps its 20 units";

    // The two borders want 40 units and get 20. Each shrinks to 10, so both inner columns meet at
    // x = 0.
    img->rectTransform().SetSizeDelta({20, 100});
    bool squeezed = false;
    for (auto& p : img->Mesh().Vertices()) squeezed |= std::abs(p.position.x) < 1e-3;
    EXPECT_TRUE(squeezed) << "borders shrink together when the rect is narrower than both";

    // Dropping the centre leaves eight quads, 8 * 4 = 32 vertices. The width goes back to 200 so
    // that the borders have their full room again.
    img->SetFillCenter(false);
    img->rectTransform().SetSizeDelta({200, 100});
    EXPECT_EQ(img->Mesh().Vertices().size(), 32u);

    img->SetType(ImageType::Simple);
    img->SetPreserveAspect(true);
    EXPECT_NEAR(Area(img->Mesh()), 100 * 100, 1) << "a square sprite in a 200 x 100 rect";
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform().sizeDelta(), eng::Vec2(64, 64));

    te.logs().Clear();
    // A failed lookup also drops the sprite set before: the texture becomes null and "rounded"
    // does not stay.
    EXPECT_FALSE(img->SetSprite("nope"));
    EXPECT_TRUE(te.logs().Contains("sprite 'nope'"));
    EXPECT_EQ(img->mainTexture(), nullptr) << "a flat rectangle instead";
}

TEST_F(ImageTest, AtlasesLoadFromJsonAndPng) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "lanesplit_ui_atlas";
    fs::create_directories(dir / "ui");
    std::vector<uint8_t> px(size_t(32) * 16 * 4, 255);
    // The last argument is the row stride in bytes, 32 pixels of 4 channels.
    ASSERT_TRUE(stbi_write_png((dir / "ui" / "Kit.png").string().c_str(), 32, 16, 4, px.data(), 32 * 4));
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before an atlas is asked for.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / "ui" / name) << text; };
    write("Kit.json", R"({"texture": "Kit.png", "sprites": [
        {"name": "a", "rect": [0, 0, 16, 16], "border": [4, 4, 4, 4]},
        {"name": "b", "rect": [16, 8, 16, 8], "pivot": [0, 1]}]})");
    // 20 + 16 = 36 runs past the 32 pixel width.
    write("Outside.json", R"({"texture": "Kit.png", "sprites": [{"name": "a", "rect": [20, 0, 16, 16]}]})");
    write("Escape.json", R"({"texture": "../secret.png", "sprites": []})");
    write("Broken.json", R"({"sprites": [)");
    te.engine().Assets().AddRoot(dir);

    auto kit = ui().Atlas("ui/Kit");
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->Count(), 2u);
    auto b = kit->Find("b");
    ASSERT_NE(b, nullptr);
    // 8 pixels down from the top of a 16-high image: rows 0..7 from the bottom.
    EXPECT_EQ(b->rect(), eng::Rect(16, 0, 16, 8));
    // Pixels divided by the texture size: 16 / 32, 0 / 16, 16 / 32 and 8 / 16.
    EXPECT_EQ(b->uvRect(), eng::Rect(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(b->pivot(), eng::Vec2(0, 1));
    EXPECT_EQ(kit->Find("a")->border(), eng::Vec4(4, 4, 4, 4));

    te.logs().Clear();
    // Each bad atlas is asked for twice. The second request must give null again without new log
    // lines, which the count of 'ui/Missing' below checks.
    for (const char* bad : {"ui/Outside", "ui/Escape", "ui/Broken", "ui/Missing"}) {
        EXPECT_EQ(ui().Atlas(bad), nullptr) << bad;
        EXPECT_EQ(ui().Atlas(bad), nullptr) << bad;
    }
    EXPECT_TRUE(te.logs().Contains("outside the 32x16 texture"));
    EXPECT_TRUE(te.logs().Contains("must be a file name beside the atlas"));
    EXPECT_EQ(te.logs().Count("'ui/Missing'"), 2u) << "the asset store and the UI each say it once";
    fs::remove_all(dir);
}

}  // namespace

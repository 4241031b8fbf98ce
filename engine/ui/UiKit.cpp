/*
 * Paints the built-in UI shapes into one 256x128 texture and names their regions in a sprite
 * atlas. Each shape is a distance function that Fill, or a softer ramp for the shadow, turns into
 * alpha, so tinting is left to the vertex colour.
 */
#include "engine/ui/UiKit.h"

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"

#include <cmath>

namespace eng {

namespace {

// Signed distance from p to a rounded box of half size h and corner radius r (centred at 0).
float RoundedBox(Vec2 p, Vec2 h, float r) {
    // With p (31, 0), h (31, 31) and r 16, q is (16, -15): length 16 plus 0 minus 16 gives 0,
    // right on the edge. Inside, the min term makes the result negative.
    Vec2 q = glm::abs(p) - h + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

void Paint(Texture& tex, int x0, int y0, int w, int h, float (*coverage)(Vec2 p, Vec2 half)) {
    Vec2 half{float(w) * 0.5f, float(h) * 0.5f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres: in a 64 wide cell, x runs from -31.5 to 31.5.
            Vec2 p{float(x) + 0.5f - half.x, float(y) + 0.5f - half.y};
            tex.SetPixel(x0 + x, y0 + y, {1, 1, 1, math::Clamp01(coverage(p, half))});
        }
}

// A one pixel wide soft edge: full at -0.5, half at 0, nothing from 0.5 on.
float Fill(float d) { return math::Clamp01(0.5f - d); }

}  // namespace

std::shared_ptr<SpriteAtlas> UiKit::Build() {
    auto tex = std::make_shared<Texture>(256, 128, "UiKit");
    std::vector<uint8_t> clear(size_t(256) * 128 * 4, 0);
    // Transparent texels are white too, so filtering across an edge doesn't darken it.
    for (size_t i = 0; i < clear.size(); i += 4) clear[i] = clear[i + 1] = clear[i + 2] = 255;
    tex->SetPixels(256, 128, std::move(clear));

    Paint(*tex, 0, 0, 64, 64, [](Vec2 p, Vec2 h) { return Fill(RoundedBox(p, h - Vec2(1), 16)); });
    Paint(*tex, 64, 0, 64, 64, [](Vec2 p, Vec2 h) { return Fill(RoundedBox(p, h - Vec2(1), 31)); });
    Paint(*tex, 128, 0, 64, 64, [](Vec2 p, Vec2) { return Fill(glm::length(p) - 31.0f); });
    // A band of 3 either side of radius 28, so from 25 to 31.
    Paint(*tex, 192, 0, 64, 64, [](Vec2 p, Vec2) { return Fill(std::abs(glm::length(p) - 28.0f) - 3.0f); });
    Paint(*tex, 0, 64, 32, 32, [](Vec2 p, Vec2 h) { return Fill(RoundedBox(p, h - Vec2(1), 8)); });
    Paint(*tex, 40, 64, 16, 16, [](Vec2, Vec2) { return 1.0f; });
    Paint(*tex, 64, 64, 64, 64, [](Vec2 p, Vec2 h) { return Fill(std::abs(RoundedBox(p, h - Vec2(3), 16)) - 2.0f); });
    Paint(*tex, 128, 64, 64, 64, [](Vec2 p, Vec2 h) {
        float d = RoundedBox(p, h - Vec2(16), 12);
        // Alpha is 0.6 up to 4 inside the box's edge and falls to 0 at 10 outside; at a distance
        // of 3 it is 0.3.
        return 0.6f * math::Clamp01(1.0f - (d + 4.0f) / 14.0f);
    });
    tex->Apply();

    auto atlas = std::make_shared<SpriteAtlas>("builtin", tex);
    atlas->Add("rounded", {0, 0, 64, 64}, {20, 20, 20, 20});
    atlas->Add("pill", {64, 0, 64, 64}, {31, 31, 31, 31});
    atlas->Add("circle", {128, 0, 64, 64});
    atlas->Add("ring", {192, 0, 64, 64});
    atlas->Add("roundedSmall", {0, 64, 32, 32}, {10, 10, 10, 10});
    // Only the middle of the 16x16 block, leaving 4 solid texels around it so that filtering
    // doesn't reach the clear ones.
    atlas->Add("white", {44, 68, 8, 8});
    atlas->Add("outline", {64, 64, 64, 64}, {22, 22, 22, 22});
    atlas->Add("shadow", {128, 64, 64, 64}, {28, 28, 28, 28});
    return atlas;
}

}  // namespace eng

// The GPU copy of a mesh for per-face lighting, and the screen tiles the bloom composite keeps.

#include "engine/render/FaceVertices.h"
#include "engine/render/GlPostProcess.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::FaceVertex;
using eng::MeshVertex;
using eng::Vec3;

std::vector<MeshVertex> Corners(std::initializer_list<Vec3> positions) {
    std::vector<MeshVertex> out;
    for (const Vec3& p : positions) out.push_back(MeshVertex{p});
    return out;
}

// Every triangle keeps its corners in the same turn, and its last corner names the other two.
TEST(FaceVertices, LastCornerCarriesTheFaceAndWindingStays) {
    struct Case {
        const char* name;
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        size_t copies;  // vertices that had to be copied
    };
    const std::vector<Case> cases = {
        {"quad: two faces share an edge, no copy", Corners({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), {0, 1, 2, 0, 2, 3}, 0},
        {"fan of four round one centre", Corners({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}),
         {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}, 0},
        {"one triangle drawn three times needs copies", Corners({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}, 1},
        {"a stray index draws nothing", Corners({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {0, 1, 9}, 0},
    };
    std::vector<FaceVertex> out;
    std::vector<uint32_t> indices;
    std::vector<uint8_t> scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::BuildFaceVertices(c.vertices, c.indices, out, indices, scratch);
        ASSERT_EQ(indices.size(), c.indices.size());
        EXPECT_EQ(out.size(), c.vertices.size() + c.copies);
        for (size_t t = 0; t < indices.size(); t += 3) {
            const bool stray = c.indices[t] >= c.vertices.size() || c.indices[t + 1] >= c.vertices.size() ||
                               c.indices[t + 2] >= c.vertices.size();
            if (stray) {
                EXPECT_EQ(indices[t], indices[t + 2]);  // degenerate
                continue;
            }
            const Vec3 in[3] = {c.vertices[c.indices[t]].position, c.vertices[c.indices[t + 1]].position,
                                c.vertices[c.indices[t + 2]].position};
            const Vec3 got[3] = {out[indices[t]].vertex.position, out[indices[t + 1]].vertex.position,
                                 out[indices[t + 2]].vertex.position};
            int shift = -1;
            for (int s = 0; s < 3; ++s)
                if (got[0] == in[s] && got[1] == in[(s + 1) % 3] && got[2] == in[(s + 2) % 3]) shift = s;
            EXPECT_GE(shift, 0) << "triangle " << t / 3 << " lost its corners or its turn";
            const FaceVertex& last = out[indices[t + 2]];
            EXPECT_EQ(last.faceA, got[0]);
            EXPECT_EQ(last.faceB, got[1]);
        }
        // No vertex is the last corner of two faces.
        std::vector<int> lastUses(out.size(), 0);
        for (size_t t = 0; t < indices.size(); t += 3)
            if (indices[t] != indices[t + 2]) {
                EXPECT_EQ(++lastUses[indices[t + 2]], 1);
            }
    }
}

bool Covers(const std::vector<int>& rects, int x, int y) {
    for (size_t i = 0; i + 3 < rects.size(); i += 4)
        if (x >= rects[i] && x < rects[i + 2] && y >= rects[i + 1] && y < rects[i + 3]) return true;
    return false;
}

// Only tiles where the added bloom shows are kept; a dim image or one scaled to nothing adds none.
TEST(BloomComposite, KeepsTheTilesTheBloomBrightens) {
    const int bw = 160, bh = 90, width = 1280, height = 720;
    std::vector<uint8_t> image(size_t(bw) * bh * 4, 0);
    std::vector<int> rects;
    eng::GlPostProcess::VisibleRects(image.data(), bw, bh, width, height, 0.2f, 64, rects);
    EXPECT_TRUE(rects.empty());

    // One bright texel at (100, 40): its pixels, about (804, 324), and their neighbours are kept.
    uint8_t* texel = &image[(size_t(40) * bw + 100) * 4];
    texel[0] = 200;
    eng::GlPostProcess::VisibleRects(image.data(), bw, bh, width, height, 0.2f, 64, rects);
    EXPECT_TRUE(Covers(rects, 804, 324));
    EXPECT_TRUE(Covers(rects, 796, 316));
    EXPECT_FALSE(Covers(rects, 100, 100));
    EXPECT_FALSE(Covers(rects, 1200, 700));
    // 200 * 0.002 is under half a step: nothing shows.
    eng::GlPostProcess::VisibleRects(image.data(), bw, bh, width, height, 0.002f, 64, rects);
    EXPECT_TRUE(rects.empty());

    // Bright everywhere: one rectangle per row of tiles, the full width (the last row is short).
    std::fill(image.begin(), image.end(), uint8_t(255));
    eng::GlPostProcess::VisibleRects(image.data(), bw, bh, width, height, 0.2f, 64, rects);
    ASSERT_EQ(rects.size(), size_t(12 * 4));
    EXPECT_EQ(rects[0], 0);
    EXPECT_EQ(rects[2], width);
    EXPECT_EQ(rects[rects.size() - 1], height);
    // Bad sizes give nothing and do not read.
    eng::GlPostProcess::VisibleRects(image.data(), 0, bh, width, height, 0.2f, 64, rects);
    EXPECT_TRUE(rects.empty());
}

}  // namespace

#include "UiFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace {

using eng::Image;
using eng::RawImage;
using eng::Text;
using uitest::Place;

class BatchTest : public uitest::UiTest {};

TEST_F(BatchTest, DrawsMergeAcrossTextAndOneAtlas) {
    eng::Canvas* canvas = MakeCanvas();
    for (int i = 0; i < 10; ++i) {
        Image* img = Add<Image>("Panel" + std::to_string(i), canvas->transform(), {.pos = {-800.0f + 160 * i, 0}, .size = {150, 80}});
        img->SetSprite(i % 2 ? "rounded" : "pill");
        img->SetType(eng::ImageType::Sliced);
        Add<Text>("Label", img->transform(), {.size = {140, 60}})->SetText("Item " + std::to_string(i));
        Add<Image>("Flat", img->transform(), {.size = {20, 20}});  // no sprite: a flat quad
    }
    Frame();
    EXPECT_EQ(canvas->DrawCallCount(), 1) << "text and flat quads fit any draw; the sprites share one atlas";

    // Two textures that overlap must keep their order: three draws for A, B, A stacked.
    auto texA = std::make_shared<eng::Texture>(4, 4, "A");
    auto texB = std::make_shared<eng::Texture>(4, 4, "B");
    eng::Canvas* stack = MakeCanvas("Stack");
    stack->sortingOrder = 1;
    const std::shared_ptr<eng::Texture>* order[3] = {&texA, &texB, &texA};
    for (int i = 0; i < 3; ++i) Add<RawImage>("Raw" + std::to_string(i), stack->transform(), {.pos = {float(i) * 10, 0}})->SetTexture(*order[i]);
    // Apart, the third one may join the first draw.
    eng::Canvas* apart = MakeCanvas("Apart");
    apart->sortingOrder = 2;
    for (int i = 0; i < 3; ++i) Add<RawImage>("Raw" + std::to_string(i), apart->transform(), {.pos = {float(i) * 300, 0}})->SetTexture(*order[i]);
    Frame();
    EXPECT_EQ(stack->DrawCallCount(), 3);
    EXPECT_EQ(apart->DrawCallCount(), 2);
    EXPECT_EQ(canvas->DrawCallCount(), 1);
}

TEST_F(BatchTest, GroupAlphaAndClipReachTheVertices) {
    eng::Canvas* canvas = MakeCanvas();
    Image* panel = Add<Image>("Panel", canvas->transform(), {.size = {200, 200}});
    panel->gameObject().AddComponent<eng::RectMask2D>();
    Image* inner = Add<Image>("Inner", panel->transform(), {.pos = {150, 0}, .size = {200, 50}});
    inner->SetColor({1, 0, 0, 1});
    auto* group = panel->gameObject().AddComponent<eng::CanvasGroup>();
    group->SetAlpha(0.5f);
    Frame();
    const auto& verts = canvas->Batches().Vertices();
    ASSERT_EQ(verts.size(), 8u);
    EXPECT_EQ(verts[0].color.a, 128) << "the group's alpha";
    EXPECT_EQ(verts[4].color.r, 255);
    EXPECT_EQ(verts[4].color.a, 128);
    EXPECT_FLOAT_EQ(verts[4].clip[2], 100) << "the child is clipped at the mask's right edge";
    EXPECT_LT(verts[0].clip[0], -1e8) << "the mask itself is not clipped";

    group->SetAlpha(0);
    Frame();
    EXPECT_EQ(canvas->DrawCallCount(), 0) << "nothing to draw at alpha 0";
    EXPECT_EQ(events().ObjectUnder({960 + 60, 540}), &inner->gameObject()) << "but it still blocks pointers";
    EXPECT_EQ(events().ObjectUnder({960 + 120, 540}), nullptr) << "outside its mask it takes none";
}

}  // namespace

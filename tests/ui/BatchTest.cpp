#include "UiFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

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

// The batch a canvas holds against one built afresh from the same items.
void ExpectSameAsFreshBuild(const eng::Canvas& canvas) {
    eng::CanvasBatcher fresh;
    fresh.Build(canvas.DrawList());
    const eng::CanvasBatcher& held = canvas.Batches();
    ASSERT_EQ(held.Vertices().size(), fresh.Vertices().size());
    for (size_t i = 0; i < fresh.Vertices().size(); ++i) {
        const eng::UiBatchVertex &a = held.Vertices()[i], &b = fresh.Vertices()[i];
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color.r == b.color.r && a.color.g == b.color.g &&
                    a.color.b == b.color.b && a.color.a == b.color.a && a.kind == b.kind && a.clip[0] == b.clip[0] &&
                    a.clip[2] == b.clip[2])
            << "vertex " << i;
    }
    EXPECT_EQ(held.Indices(), fresh.Indices());
    ASSERT_EQ(held.Draws().size(), fresh.Draws().size());
    for (size_t i = 0; i < fresh.Draws().size(); ++i) {
        EXPECT_EQ(held.Draws()[i].indexStart, fresh.Draws()[i].indexStart);
        EXPECT_EQ(held.Draws()[i].indexCount, fresh.Draws()[i].indexCount);
        EXPECT_EQ(held.Draws()[i].texture, fresh.Draws()[i].texture);
    }
}

TEST_F(BatchTest, ChangedGraphicsAreRewrittenInPlaceOrTheCanvasIsBatchedAgain) {
    eng::Canvas* canvas = MakeCanvas();
    std::vector<Text*> texts;
    for (int i = 0; i < 6; ++i) {
        Image* img = Add<Image>("Panel" + std::to_string(i), canvas->transform(), {.pos = {-800.0f + 300 * i, 0}, .size = {280, 80}});
        img->SetSprite("rounded");
        img->SetType(eng::ImageType::Sliced);
        texts.push_back(Add<Text>("Label", img->transform(), {.size = {260, 60}}));
        texts.back()->SetText("W8W");
    }
    // A raw image of its own texture under the last label: a second draw the labels must not
    // cross over.
    auto tex = std::make_shared<eng::Texture>(4, 4, "T");
    Add<RawImage>("Raw", texts[5]->transform(), {.size = {40, 40}})->SetTexture(tex);
    Frame();
    ExpectSameAsFreshBuild(*canvas);
    const uint32_t built = canvas->RebuildCount();

    struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        // Between two Ws the new glyph stays inside the text's old bounds.
        {"inside, same glyph count", [&] { texts[1]->SetText("W-W"); }},
        {"a new colour", [&] { texts[2]->SetColor({1, 0, 0, 1}); }},
        {"two texts at once", [&] { texts[0]->SetText("W-W"), texts[3]->SetText("W.W"); }},
        {"more glyphs", [&] { texts[4]->SetText("W8W8"); }},
        {"wider than before", [&] { texts[1]->SetText("WWW"); }},
        {"a panel moves", [&] { texts[5]->rectTransform().SetAnchoredPosition({0, 30}); }},
    };
    uint32_t rebuilds = built;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frame();
        EXPECT_EQ(canvas->RebuildCount(), ++rebuilds);
        ExpectSameAsFreshBuild(*canvas);
        EXPECT_EQ(canvas->DrawCallCount(), 2);
    }
}

}  // namespace

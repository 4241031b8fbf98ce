/*
 * Checks how canvases turn their graphics into batched draws: how many draw calls come out, what
 * reaches the vertices, and whether updating just what changed draws the same as starting over. A
 * test builds widgets through the fixture, runs Frame(), then reads the draw list, batches and
 * counters of its canvas. Two references judge the updates: a fresh CanvasBatcher fed the same
 * draw list, which tests the batching alone, and a forced full pass, which tests the draw list as
 * well. Step tables run on one scene, so each step starts from what the earlier ones left.
 */
#include "UiFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <vector>

namespace {

using eng::Image;
using eng::RawImage;
using eng::Text;
using eng::Transform;
using uitest::Place;

bool SameVertex(const eng::UiBatchVertex& a, const eng::UiBatchVertex& b);
// Declared ahead of its definition because ExpectSameAsFullPass in the fixture below calls it.
void ExpectSameDrawnAs(const eng::CanvasBatcher& held, const eng::CanvasBatcher& fresh);

class BatchTest : public uitest::UiTest {
protected:
    // What the last frame drew, against a pass where every canvas walks and every graphic
    // rebuilds. Then a walk with nothing changed, so that the next frame's walk finds every widget
    // as the last walk left it.
    void ExpectSameAsFullPass() {
        // Holds copies, because the forced frame below updates the lists and batches of the same
        // canvases; references would end up comparing the new state with itself.
        std::vector<std::pair<std::vector<eng::CanvasDrawItem>, eng::CanvasBatcher>> held;
        const std::vector<eng::Canvas*> drawn = ui().CanvasesInDrawOrder();
        for (eng::Canvas* c : drawn) held.emplace_back(c->DrawList(), c->Batches());
        for (eng::Canvas* c : drawn) {
            c->MarkLayoutDirty();
            for (eng::Graphic* g : c->gameObject().GetComponentsInChildren<eng::Graphic>()) g->SetVerticesDirty();
        }
        Frame();
        // Canvases are matched by index from here on, so the same ones must come back in the same
        // order. A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(ui().CanvasesInDrawOrder(), drawn);
        for (size_t i = 0; i < drawn.size(); ++i) {
            const auto& list = drawn[i]->DrawList();
            ASSERT_EQ(held[i].first.size(), list.size()) << "canvas " << i;
            for (size_t k = 0; k < list.size(); ++k) {
                const eng::CanvasDrawItem &a = held[i].first[k], &b = list[k];
                EXPECT_TRUE(a.graphic == b.graphic && a.tint == b.tint && a.clip == b.clip && a.clipped == b.clipped &&
                            a.blocksRaycasts == b.blocksRaycasts)
                    << "canvas " << i << ", item " << k;
            }
            // Built from the list of the full pass but compared with the batches held from before
            // it, so a stale item and a stale vertex both show up.
            eng::CanvasBatcher fresh;
            fresh.Build(list);
            ExpectSameDrawnAs(held[i].second, fresh);
        }
        // Marks the layout but no graphic this time, so the walk meets widgets whose looks have
        // not changed since the previous one. Without it the next step would start right after a
        // pass that rebuilt everything.
        for (eng::Canvas* c : drawn) c->MarkLayoutDirty();
        Frame();
    }
};

TEST_F(BatchTest, DrawsMergeAcrossTextAndOneAtlas) {
    eng::Canvas* canvas = MakeCanvas();
    for (int i = 0; i < 10; ++i) {
        // A step of 160 with panels 150 wide leaves gaps of 10, so neighbouring panels do not
        // overlap.
        Image* img = Add<Image>("Panel" + std::to_string(i), canvas->transform(), {.pos = {-800.0f + 160 * i, 0}, .size = {150, 80}});
        // Neighbours alternate between two sprites, so the single draw expected below has to come
        // from the shared atlas and not from one repeated sprite.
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
    // The third entry is texture A again: only a repeated texture can show whether a later image
    // is allowed back into an earlier draw.
    const std::shared_ptr<eng::Texture>* order[3] = {&texA, &texB, &texA};
    for (int i = 0; i < 3; ++i) Add<RawImage>("Raw" + std::to_string(i), stack->transform(), {.pos = {float(i) * 10, 0}})->SetTexture(*order[i]);
    // Apart, the third one may join the first draw.
    eng::Canvas* apart = MakeCanvas("Apart");
    apart->sortingOrder = 2;
    // Same textures in the same order as the stack, but 300 apart instead of 10. The third image
    // no longer overlaps the second, so drawing it together with the first changes nothing on
    // screen: 2 draws instead of 3.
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
    // Centred at x = 150 and 200 wide, it spans 50 to 250, while the mask on the panel ends at
    // 100. Only the strip from 50 to 100 stays visible.
    Image* inner = Add<Image>("Inner", panel->transform(), {.pos = {150, 0}, .size = {200, 50}});
    inner->SetColor({1, 0, 0, 1});
    // The group sits on the panel's own object, so its alpha applies to the panel as well as to
    // the child.
    auto* group = panel->gameObject().AddComponent<eng::CanvasGroup>();
    group->SetAlpha(0.5f);
    Frame();
    const auto& verts = canvas->Batches().Vertices();
    // Two plain quads of 4 vertices, parent first: 0 to 3 belong to the panel and 4 to 7 to the
    // inner image. The checks below index by that order.
    ASSERT_EQ(verts.size(), 8u);
    // 0.5 * 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(verts[0].color.a, 128) << "the group's alpha";
    EXPECT_EQ(verts[4].color.r, 255);
    EXPECT_EQ(verts[4].color.a, 128);
    // Clip entries are edges in canvas units, not a size: the mask is 200 wide around 0, so its
    // right edge is 100.
    EXPECT_FLOAT_EQ(verts[4].clip[2], 100) << "the child is clipped at the mask's right edge";
    // A graphic with no mask above it carries a clip so wide that it cuts nothing, instead of a
    // separate flag in the vertex.
    EXPECT_LT(verts[0].clip[0], -1e8) << "the mask itself is not clipped";

    group->SetAlpha(0);
    Frame();
    EXPECT_EQ(canvas->DrawCallCount(), 0) << "nothing to draw at alpha 0";
    // x = 60 lies inside both the panel (-100 to 100) and the visible strip of the child, and the
    // child wins as the one drawn later. x = 120 is still within the child's rect but past the
    // mask's edge.
    EXPECT_EQ(events().ObjectUnder({960 + 60, 540}), &inner->gameObject()) << "but it still blocks pointers";
    EXPECT_EQ(events().ObjectUnder({960 + 120, 540}), nullptr) << "outside its mask it takes none";
}

// Floats are compared exactly, with no tolerance, so an updated vertex must come out equal to the
// number a fresh build computes.
bool SameVertex(const eng::UiBatchVertex& a, const eng::UiBatchVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color && a.kind == b.kind && a.clip[0] == b.clip[0] &&
           a.clip[1] == b.clip[1] && a.clip[2] == b.clip[2] && a.clip[3] == b.clip[3];
}

// What a batch draws (draw by draw, its texture and each indexed vertex) against one built afresh
// from the same items. Where the vertices sit in the buffer does not matter.
void ExpectSameDrawnAs(const eng::CanvasBatcher& held, const eng::CanvasBatcher& fresh) {
    // The sizes must agree before held.Draws() is indexed by the other side's count. As in the
    // fixture, a failure here returns from this helper and not from the test.
    ASSERT_EQ(held.Draws().size(), fresh.Draws().size());
    EXPECT_EQ(held.LiveVertexCount(), fresh.LiveVertexCount());
    for (size_t d = 0; d < fresh.Draws().size(); ++d) {
        const eng::UiDraw &a = held.Draws()[d], &b = fresh.Draws()[d];
        EXPECT_EQ(a.texture, b.texture) << "draw " << d;
        EXPECT_EQ(a.material, b.material) << "draw " << d;
        ASSERT_EQ(a.indexCount, b.indexCount) << "draw " << d;
        // Reads both sides through their indices: index k may point at slot 12 in one buffer and
        // slot 40 in the other, and the draws still match if the vertices found there are equal.
        for (uint32_t k = 0; k < b.indexCount; ++k)
            ASSERT_TRUE(SameVertex(held.Vertices()[held.Indices()[a.indexStart + k]], fresh.Vertices()[fresh.Indices()[b.indexStart + k]]))
                << "draw " << d << ", index " << k;
    }
}

// Takes the canvas's draw list as given, so it tests the batching alone. A widget wrongly absent
// from that list would go unnoticed here; ExpectSameAsFullPass is the check for that.
void ExpectSameAsFreshBuild(const eng::Canvas& canvas) {
    eng::CanvasBatcher fresh;
    fresh.Build(canvas.DrawList());
    ExpectSameDrawnAs(canvas.Batches(), fresh);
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
    // Its own texture cannot share the atlas draw, which is why every step below expects 2 draw
    // calls.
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
    // The steps build on each other: text 1 goes from \"W8W\" to \"W-W\" in the first step and
    // from there to \"WWW\" in the fifth.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frame();
        // Exactly one rebuild per frame, also for the step that changes two texts at once.
        EXPECT_EQ(canvas->RebuildCount(), ++rebuilds);
        ExpectSameAsFreshBuild(*canvas);
        EXPECT_EQ(canvas->DrawCallCount(), 2);
    }
}

// Each change is drawn as a pass that walks and rebuilds everything would draw it, though only
// what changed is visited: the tree is walked again only when placement or structure changed.
TEST_F(BatchTest, ChangesDrawAsAFullPassWouldWhileUnchangedWidgetsAreNotWalked) {
    eng::Canvas* canvas = MakeCanvas();
    Transform& root = canvas->transform();
    Image* panel = Add<Image>("Panel", root, {.pos = {-500, 200}, .size = {300, 120}});
    panel->SetSprite("rounded");
    panel->SetType(eng::ImageType::Sliced);
    auto* group = panel->gameObject().AddComponent<eng::CanvasGroup>();
    Text* label = Add<Text>("Label", panel->transform(), {.size = {280, 60}});
    label->SetText("Score 100");
    Image* icon = Add<Image>("Icon", panel->transform(), {.pos = {120, 0}, .size = {30, 30}});
    // Anchored to both ends of the bottom edge with a width offset of 0, so its width follows the
    // canvas. The steps that resize the screen or its anchors therefore change its mesh and not
    // just its place.
    Image* bar = Add<Image>("Bar", root, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 40}});
    bar->SetSprite("pill");
    Image* view = Add<Image>("View", root, {.pos = {300, 0}, .size = {400, 300}});
    view->gameObject().AddComponent<eng::RectMask2D>();
    eng::RectTransform* content = Node("Content", view->transform(), {.size = {400, 600}});
    std::vector<Text*> rows;
    for (int i = 0; i < 6; ++i) {
        // Rows are centred at y = 250, 150, 50, -50, -150 and -250 in a view that spans -150 to
        // 150, so the first and last start outside it. After the scroll by 150, row 0 sits at 400,
        // still hidden when its text changes.
        rows.push_back(Add<Text>("Row", *content, {.pos = {0, 250.0f - 100 * i}, .size = {380, 80}}));
        rows.back()->SetText("Row " + std::to_string(i));
    }
    Image* masked = Add<Image>("Masked", root, {.pos = {-300, -250}, .size = {200, 100}});
    auto* mask = masked->gameObject().AddComponent<eng::Mask>();
    Add<Text>("Inside", masked->transform(), {.size = {180, 60}})->SetText("Masked");
    // Without overrideSorting the nested canvas is drawn as part of the root's list; later steps
    // switch it to sorting alone and back.
    auto* nested = Add<Image>("Sub", root, {.pos = {600, -300}, .size = {200, 100}})->gameObject().AddComponent<eng::Canvas>();
    Add<Text>("SubLabel", nested->transform(), {.size = {180, 60}})->SetText("Sub");
    Frame();
    Frame();

    // The counters are read after the first builds are done, so the checks below measure just what
    // the following frames add.
    const uint32_t walks = canvas->WalkCount(), rebuilds = canvas->RebuildCount();
    Frame();
    EXPECT_EQ(canvas->WalkCount(), walks) << "a steady frame walks nothing";
    EXPECT_EQ(canvas->RebuildCount(), rebuilds);
    label->SetText("Score 1000");
    icon->SetColor({0, 1, 0, 1});
    Frame();
    EXPECT_EQ(canvas->WalkCount(), walks) << "new looks of two graphics: only they are updated";
    EXPECT_EQ(canvas->RebuildCount(), rebuilds + 1);

    // Order matters in this table: \"enabled again\" needs the disable before it, rows[2] is
    // destroyed by its step and must not be used afterwards, and label leaves the panel's fading
    // group once it moves under content.
    struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"a text", [&] { label->SetText("Score 20000"); }},
        {"a shorter text", [&] { label->SetText("S"); }},
        {"a colour", [&] { icon->SetColor({1, 0, 0, 1}); }},
        {"a tint", [&] { icon->CrossFadeColor({0.5f, 0.5f, 0.5f, 1}, 0); }},
        {"a colour its mesh is read back after", [&] {
             icon->SetColor({0.2f, 0.8f, 0.2f, 1});
             // 0.2 * 255 = 51 and 0.8 * 255 = 204. The mesh is read before the frame runs, so it
             // has to be current on demand, and the batch must still pick up the new colour
             // afterwards.
             EXPECT_EQ(icon->Mesh().Vertices().front().color, (eng::Color32{51, 204, 51, 255}));
         }},
        {"a container hidden", [&] { panel->gameObject().SetActive(false); }},
        {"and shown", [&] { panel->gameObject().SetActive(true); }},
        {"a graphic disabled", [&] { icon->SetEnabled(false); }},
        {"coloured while disabled", [&] { icon->SetColor({1, 1, 0, 1}); }},
        {"enabled again", [&] { icon->SetEnabled(true); }},
        {"a parent moves", [&] { panel->rectTransform().SetAnchoredPosition({-400, 100}); }},
        {"and again as a widget it does not move changes colour", [&] {
             // The move forces a walk in the same frame in which bar, which stays where it is,
             // changes its colour.
             panel->rectTransform().SetAnchoredPosition({-420, 110});
             bar->SetColor({0.2f, 0.4f, 1, 1});
         }},
        {"moved by hand", [&] { panel->transform().SetLocalPosition({700, 500, 0}); }},
        {"scaled by hand", [&] { panel->transform().SetLocalScale({1.2f, 1.2f, 1}); }},
        {"anchors resize", [&] { bar->rectTransform().SetAnchors({0, 0}, {0.5f, 0}); }},
        {"the screen resizes", [] { eng::Screen::SetSize(2400, 1080); }},
        {"and back, with a new colour", [&] { eng::Screen::SetSize(1920, 1080), icon->SetColor({0, 1, 1, 1}); }},
        {"the canvas scale changes", [] { eng::Screen::SetSize(1280, 720); }},
        {"a scroll", [&] { content->SetAnchoredPosition({0, 150}); }},
        {"a row scrolled out changes", [&] { rows[0]->SetText("Row zero"); }},
        {"a widget added", [&] { Add<Image>("New", panel->transform(), {.pos = {-120, 0}, .size = {30, 30}})->SetColor({0, 0, 1, 1}); }},
        {"a widget removed", [&] { eng::DestroyImmediate(&rows[2]->gameObject()); }},
        {"a group fades", [&] { group->SetAlpha(0.5f); }},
        {"a group stops blocking", [&] { group->blocksRaycasts = false; }},
        {"reparented", [&] { label->transform().SetParent(content, false); }},
        {"sibling order", [&] { panel->transform().SetAsLastSibling(); }},
        {"a mask graphic hidden", [&] { mask->showMaskGraphic = false; }},
        {"a nested canvas sorts alone", [&] { nested->overrideSorting = true; }},
        {"a change inside it", [&] { nested->transform().GetChild(0)->GetComponent<Text>()->SetText("Sub 2"); }},
        // Drawn by the nested canvas for a pass, then back where it was in the root's list.
        {"the last row moves into it", [&] { rows[5]->transform().SetParent(&nested->transform(), false); }},
        {"and back", [&] { rows[5]->transform().SetParent(content, false); }},
        {"and joins again", [&] { nested->overrideSorting = false; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frame();
        ExpectSameAsFullPass();
    }
}

// A walk keeps the items of the widgets it finds as the last walk left them; changes that arrive
// in its own frame, to widgets it did not move, are drawn all the same.
TEST_F(BatchTest, AWalkDrawsTheChangesOfItsOwnFrame) {
    eng::Canvas* canvas = MakeCanvas();
    Image* mover = Add<Image>("Mover", canvas->transform(), {.pos = {-300, 0}, .size = {100, 100}});
    Image* still = Add<Image>("Still", canvas->transform(), {.pos = {300, 0}, .size = {100, 100}});
    Text* label = Add<Text>("Label", canvas->transform(), {.pos = {0, 200}, .size = {300, 40}});
    label->SetText("A");
    Frame();
    ExpectSameAsFullPass();
    // The colours the batches draw, and how many vertices.
    auto drawsColour = [&](eng::Color32 c) {
        const eng::CanvasBatcher& b = canvas->Batches();
        // Goes through the indices, because a colour left in a vertex that no index refers to is
        // not drawn.
        for (uint32_t i : b.Indices())
            if (b.Vertices()[i].color == c) return true;
        return false;
    };

    // drawn looks for the new look itself right after the frame, before the comparison with a full
    // pass. For the longer text it expects 20 live vertices: 4 for each of the two images and 4
    // for each of three glyphs.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::function<bool()> drawn;
    } steps[] = {
        {"a colour", [&] { still->SetColor({1, 0, 0, 1}); }, [&] { return drawsColour({255, 0, 0, 255}); }},
        {"a tint", [&] { still->CrossFadeColor({0, 0, 0, 1}, 0); }, [&] { return drawsColour({0, 0, 0, 255}); }},
        {"a longer text", [&] { label->SetText("ABC"); }, [&] { return canvas->Batches().LiveVertexCount() == 4 + 4 + 3 * 4; }},
        {"coloured while disabled",
         [&] {
             // The tint step left this image black, and the tint multiplies the colour, so without
             // going back to white the blue would be drawn as black.
             still->CrossFadeColor({1, 1, 1, 1}, 0);
             // Disabled and enabled again before the frame, so the walk finds the image in its old
             // state with nothing but the colour different.
             still->SetEnabled(false);
             still->SetColor({0, 0, 1, 1});
             still->SetEnabled(true);
         },
         [&] { return drawsColour({0, 0, 255, 255}); }},
    };
    float x = -300;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // x lives outside the loop and gives -290, -280, -270 and -260, so each step is a real
        // move.
        mover->rectTransform().SetAnchoredPosition({x += 10, 0});  // so that the canvas walks
        const uint32_t walks = canvas->WalkCount();
        Frame();
        ASSERT_EQ(canvas->WalkCount(), walks + 1);
        EXPECT_TRUE(step.drawn());
        ExpectSameAsFullPass();
    }
}

}  // namespace

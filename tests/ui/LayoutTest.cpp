/*
 * Checks the layout arithmetic of rect transforms, the scaling of a canvas to the screen and the
 * building of both from JSON nodes. Most tests place nodes under a parent of known size and
 * compare rect, local position or world corners with values worked out by hand. A rect is given in
 * the node's own space with the pivot at the origin, while a local position is the pivot's place
 * in the parent's space. Some checks read values straight after a setter, without a frame between,
 * so layout has to be brought up to date on reading. The canvas and template tests run a frame
 * before they measure.
 */
#include "UiFixture.h"

#include "engine/asset/Template.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;
using eng::Vec3;
using uitest::Place;

class LayoutTest : public uitest::UiTest {};

// Failures are reported at the lines in here, so the text passed in is what tells one case from
// another.
void ExpectRect(const Rect& r, const Rect& want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3) << what;
}

TEST_F(LayoutTest, AnchorsPivotAndOffsetsGiveRectAndLocalPosition) {
    eng::Canvas* canvas = MakeCanvas();
    // A 1000 x 500 parent centred on the canvas: its rect is (-500, -250, 1000, 500).
    RectTransform* parent = Node("Parent", canvas->transform(), {.size = {1000, 500}});
    struct Case {
        // Names the node as well as the failure message.
        const char* what;
        Place place;
        Rect rect;
        Vec2 local;
    };
    // Size is the anchors' span plus the size delta, and position counts from the point that the
    // pivot picks between the anchors. For "anchors apart" the span is x -250 to 250 and the full
    // height, so the size is 500 by 500 - 100 = 400. Pivot (0, 1) picks (-250, 250), and the
    // offset (5, -5) moves it to (-245, 245). With the pivot at the top left, the rect starts at
    // (0, -400).
    const Case cases[] = {
        {"centred", {.pos = {0, 0}, .size = {100, 50}}, {-50, -25, 100, 50}, {0, 0}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {0, 0, 100, 50}, {-490, -230}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {-490, -230, 980, 460}, {0, 0}},
        {"top-right, pivot at the corner", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {200, 100}}, {-200, -100, 200, 100}, {495, 245}},
        {"horizontal stretch, pivot at the bottom", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {-100, 40}}, {-450, 0, 900, 40}, {0, 10}},
        {"anchors apart, pivot off centre", {{0.25f, 0}, {0.75f, 1}, {0, 1}, {5, -5}, {0, -100}}, {0, -400, 500, 400}, {-250 + 5, 250 - 5}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Node(c.what, *parent, c.place);
        ExpectRect(rt->rect(), c.rect, c.what);
        EXPECT_NEAR(rt->localPosition().x, c.local.x, 1e-3) << c.what;
        EXPECT_NEAR(rt->localPosition().y, c.local.y, 1e-3) << c.what;
    }

    RectTransform* offsets = Node("offsets", *parent, {{0, 0}, {1, 1}});
    // Each setter has to leave the other corner alone. The margins take 10 + 30 from the width and
    // 20 + 40 from the height, which gives 960 x 440. With a centred pivot the anchored position
    // is the mean of the two offsets: (10 - 30) / 2 and (20 - 40) / 2, both -10.
    offsets->SetOffsetMin({10, 20});
    offsets->SetOffsetMax({-30, -40});
    ExpectRect(offsets->rect(), {-480, -220, 960, 440}, "offsets");
    EXPECT_EQ(offsets->anchoredPosition(), Vec2(-10, -10));
    EXPECT_EQ(offsets->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(offsets->offsetMax(), Vec2(-30, -40));

    RectTransform* sized = Node("sized", *parent, {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 30}});
    // The anchors span the parent's 1000 units, so a width of 400 is stored as a size delta of 400
    // - 1000 = -600.
    sized->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(sized->rect().width, 400);
    EXPECT_FLOAT_EQ(sized->sizeDelta().x, -600);
}

TEST_F(LayoutTest, ChildrenFollowAParentResizeWhenNextRead) {
    eng::Canvas* canvas = MakeCanvas();
    RectTransform* parent = Node("Parent", canvas->transform(), {.size = {400, 200}});
    RectTransform* right = Node("Right", *parent, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {50, 50}});
    RectTransform* fill = Node("Fill", *parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The anchor and the pivot are both on the right edge, half of 400 from the parent's centre.
    EXPECT_FLOAT_EQ(right->localPosition().x, 200);
    uint32_t before = fill->RectVersion();

    // No frame runs after this, so the reads below have to bring the children up to date
    // themselves. Right keeps its width because its anchors coincide, while Fill takes the
    // parent's new width.
    parent->SetSizeDelta({600, 200});
    EXPECT_FLOAT_EQ(right->rect().width, 50);
    EXPECT_FLOAT_EQ(right->position().x - parent->position().x, 300) << "the child moved with the parent's edge";
    EXPECT_FLOAT_EQ(fill->rect().width, 600);
    EXPECT_NE(fill->RectVersion(), before);

    // Writing the local position directly moves the anchored position with it.
    right->SetLocalPosition({250, 10, 0});
    EXPECT_EQ(right->anchoredPosition(), Vec2(-50, 10));
}

TEST_F(LayoutTest, CanvasMatchesTheScreenByHeight) {
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    };
    // The scale is the height over 1080 and the canvas width is the screen width divided by it:
    // 1280 / (720 / 1080) = 1920. A wider screen gets a wider canvas, not a larger scale.
    for (const Case& c : {Case{1280, 720, 720.0f / 1080.0f, {1920, 1080}}, Case{2400, 1080, 1.0f, {2400, 1080}},
                          Case{1920, 1080, 1.0f, {1920, 1080}}}) {
        // Set before the canvas is made and the frame runs, so that both see this case's size.
        eng::Screen::SetSize(c.w, c.h);
        eng::Canvas* canvas = MakeCanvas("Canvas" + std::to_string(c.w));
        RectTransform* corner = Node("Corner", canvas->transform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {192, 108}});
        RectTransform* right = Node("Right", canvas->transform(), {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100}});
        Frame();
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << what;
        EXPECT_NEAR(canvas->size().x, c.size.x, 1e-2) << what;
        EXPECT_NEAR(canvas->size().y, c.size.y, 1e-2) << what;
        Vec3 w[4];
        corner->GetWorldCorners(w);
        EXPECT_NEAR(w[0].x, 0, 1e-3) << what;
        // Corner 0 is the bottom left, 1 the top left and 2 the top right, in screen pixels. At
        // 1280 x 720 the 192 x 108 node ends at (128, 72).
        EXPECT_NEAR(w[2].x, 192 * c.scale, 1e-3) << what;
        EXPECT_NEAR(w[2].y, 108 * c.scale, 1e-3) << what;
        right->GetWorldCorners(w);
        EXPECT_NEAR(w[2].x, float(c.w), 1e-2) << what << ": right edge on the screen's edge";
        EXPECT_NEAR((w[0].y + w[1].y) / 2, c.h / 2.0f, 1e-2) << what;
        // Canvas points have their origin at the centre, so the screen's top right corner maps to
        // half the canvas size.
        Vec2 back = canvas->ScreenToCanvas({float(c.w), float(c.h)});
        EXPECT_NEAR(back.x, c.size.x / 2, 1e-2) << what;
        // Removed at once, so that the next size starts without this canvas.
        eng::DestroyImmediate(&canvas->gameObject());
    }
}

TEST_F(LayoutTest, TemplateRectKeyMakesRectTransforms) {
    nlohmann::json node = {
        {"name", "Screen"},
        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
        {"components", {{{"type", "Canvas"}}}},
        {"children",
         {{{"name", "Panel"},
           {"rect", {{"anchorMin", {0.5, 0}}, {"anchorMax", {0.5, 0}}, {"pivot", {0.5, 0}}, {"anchoredPosition", {0, 40}}, {"sizeDelta", {300, 80}}}},
           {"components", {{{"type", "Image"}, {"color", "#F12B30"}}}}}}},
    };
    std::string error;
    eng::GameObject* root = eng::InstantiateNode(node, "test", nullptr, &error);
    ASSERT_NE(root, nullptr) << error;
    // The cast yields null for a plain Transform, so it checks the node's type as well as its
    // existence.
    auto* panel = dynamic_cast<RectTransform*>(root->transform().Find("Panel"));
    ASSERT_NE(panel, nullptr) << "a child node swaps in a RectTransform too";
    Frame();
    // The pivot is in the middle of the bottom edge, so the rect starts at y = 0 and the 40 units
    // of offset show up in the position instead.
    ExpectRect(panel->rect(), {-150, 0, 300, 80}, "panel");
    EXPECT_NEAR(panel->position().y, 40, 1e-3);
    // F1, 2B and 30 in hex are 241, 43 and 48.
    EXPECT_EQ(panel->gameObject().GetComponent<eng::Image>()->color(), eng::Color(241 / 255.0f, 43 / 255.0f, 48 / 255.0f, 1));

    // An unknown key inside "rect" fails the whole node, so a misspelled field is reported instead
    // of ignored.
    nlohmann::json bad = {{"name", "Bad"}, {"rect", {{"anchor", {0, 0}}}}};
    EXPECT_EQ(eng::InstantiateNode(bad, "bad.json", nullptr, &error), nullptr);
    EXPECT_NE(error.find("unknown field 'anchor'"), std::string::npos) << error;
}

// A canvas node with children and no "rect" stays on a plain Transform; laying it out cast it to a
// RectTransform it is not. It is left out of layout with its line instead.
TEST_F(LayoutTest, ACanvasWithoutARectIsSkippedNotCast) {
    nlohmann::json node = {
        {"name", "Plain"},
        {"components", {{{"type", "Canvas"}}}},
        {"children", {{{"name", "Panel"}, {"rect", {{"sizeDelta", {10, 10}}}}, {"components", {{{"type", "Image"}}}}}}},
    };
    std::string error;
    eng::GameObject* root = eng::InstantiateNode(node, "plain.json", nullptr, &error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_EQ(dynamic_cast<RectTransform*>(&root->transform()), nullptr);
    // Already logged by the time the node is built, before a frame runs.
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "canvas 'Plain' has no RectTransform"));
    const auto& canvases = ui().CanvasesInDrawOrder();
    EXPECT_EQ(std::count(canvases.begin(), canvases.end(), root->GetComponent<eng::Canvas>()), 0);
    // The skipped canvas is still in the scene. What matters here is that frames get through with
    // it there.
    Frame();
    Frame();
}

}  // namespace

// The showcase's orbit camera (drag, inertia, settling, turning by itself) and the colour wheel
// (picks, the rim, the stored point), on small scenes of their own.

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "engine/app/Screen.h"
#include "engine/asset/Template.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureSampling.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "gameplay/showcase/MainMouseOrbit.h"
#include "gameplay/showcase/PaletteColor.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The marker sits where the pointer is, up to the float error of the canvas scale.
void ExpectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}


// An orbit around a target that is off the origin, so a camera placed without the target's
// position would show. Drags are sent as the UI event and pointer moves through the engine's
// input.
class OrbitTest : public ::testing::Test {
protected:
    OrbitTest() {
        eng::Screen::SetSize(1920, 1080);
        target = te.Create("target");
        target->transform().SetPosition({1, 0.5f, 2});
        orbit = te.Create("orbit")->AddComponent<MainMouseOrbit>();
        orbit->target = &target->transform();
        orbit->camH = 1.6f;
        orbit->distance = 5;
        te.Step();
    }
    void Drag(bool on) { EventBus::Instance().Broadcast(Events::OnDragUI, on); }
    // Frames until the orbit turns by itself, at most limit.
    float SecondsToAutoTurn(float limit) {
        // Counts 1/60 s for each frame, so a 3 s wait is 180 frames. Returns 0 when the orbit is
        // already turning, and about limit when it never starts.
        float t = 0;
        while (!orbit->autoRotate && t < limit) {
            te.Step();
            t += 1.0f / 60;
        }
        return t;
    }

    test::TestEngine te;
    eng::GameObject* target = nullptr;
    MainMouseOrbit* orbit = nullptr;
};

TEST_F(OrbitTest, ADragTurnsByThePointerAndPlacesTheCameraBehindTheTarget) {
    // The pointer is placed and a frame run before the drag, so the jump to this position isn't
    // counted as movement.
    te.input().MouseMove({500, 500});
    te.Step();
    Drag(true);
    const float before = orbit->yaw;
    te.input().MouseMove({600, 500});  // 100 px at the reference height: an axis of 10
    te.Step();
    EXPECT_NEAR(orbit->yaw - before, 10 * orbit->xSpeed * 0.02f, 1e-3);
    // Five per axis unit: 100 pixels are an axis of 10 and give 50. The 20 pixels of the next test
    // give 10.
    EXPECT_NEAR(orbit->inertiaVelocity, 50, 1e-3);
    // The offset, 1.6 up and 5 back, is turned by the yaw and added to the target. At yaw 0 the
    // camera would stand at (1, 2.1, -3).
    const eng::Quat r = eng::math::Euler({0, orbit->yaw, 0});
    const eng::Vec3 expected = target->transform().position() + r * eng::Vec3(0, 1.6f, -5);
    EXPECT_NEAR(glm::length(orbit->transform().position() - expected), 0, 1e-4);
    // A still pointer turns nothing.
    const float held = orbit->yaw;
    // The drag is still on and the inertia was 50 a frame ago, so this also shows that inertia
    // doesn't turn the orbit while it is held.
    te.Step();
    EXPECT_NEAR(orbit->yaw, held, 1e-4);
}

TEST_F(OrbitTest, ReleasedInertiaCoastsThenSettlesOneSecondAfterItStops) {
    te.input().MouseMove({500, 500});
    te.Step();
    Drag(true);
    te.input().MouseMove({520, 500});
    te.Step();
    Drag(false);
    const float released = orbit->yaw;
    te.Step();
    EXPECT_GT(orbit->yaw, released) << "coasting";
    // Inertia 10 deg/frame decays by 1/30 per frame: below 0.05 after about 158 frames (2.6 s),
    // so the idle count (3 s) wins and the turn starts first.
    const float t = SecondsToAutoTurn(10);
    // Coasting takes about 2.6 s and settling one more, 3.6 s in all, so the idle delay of 3 s
    // comes first. The one frame stepped before the count is within the tolerance.
    EXPECT_NEAR(t, 3.0f, 0.05f);
}

TEST_F(OrbitTest, TurnsByItselfAfterTheFirstOfTheIdleAndSettleDelays) {
    struct Case {
        const char* what;
        // One pixel gives an inertia of 0.5. Losing 1/30 each frame, it falls under 0.05 after 68
        // frames, or 1.13 s.
        float move;  // pointer pixels during the drag
        float expected;
    } cases[] = {{"a still drag settles after 1 s", 0, 1.0f}, {"a slow drag coasts 1.13 s down to 0.05, then 1 s", 1, 2.15f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before ended with the orbit turning, and SecondsToAutoTurn would return 0 at
        // once if this stayed set.
        orbit->autoRotate = false;
        orbit->inertiaVelocity = 0;
        te.input().MouseMove({500, 500});
        te.Step();
        Drag(true);
        te.input().MouseMove({500 + c.move, 500});
        te.Step();
        Drag(false);
        EXPECT_NEAR(SecondsToAutoTurn(10), c.expected, 0.1f);
    }
    // Never dragged: the idle delay.
    orbit->autoRotate = false;
    // With settling off and no inertia left, only the idle count can start the turn.
    orbit->settling = false;
    orbit->idleTimer = 0;
    EXPECT_NEAR(SecondsToAutoTurn(10), 3.0f, 0.05f);
}

TEST_F(OrbitTest, TurningByItselfKeepsItsRateAtAnyFrameRateAndStopsForADrag) {
    orbit->autoRotate = true;
    const float start = orbit->yaw;
    te.StepWith(1.0f / 30, 30);  // one second at 30 fps
    // The rate is 5 degrees a frame at 60 fps, or 300 a second, so each of these 30 longer frames
    // must turn 10. The yaw isn't wrapped within this range.
    EXPECT_NEAR(orbit->yaw - start, 5 * 60, 1e-2);
    Drag(true);
    // Checked before any frame runs: the event itself stops the turning.
    EXPECT_FALSE(orbit->autoRotate);
    const float held = orbit->yaw;
    te.Step(5);
    EXPECT_NEAR(orbit->yaw, held, 1e-4);
    // Unlike a release through the event, this starts the turning at once, with no delay.
    orbit->StopDrag();
    EXPECT_TRUE(orbit->autoRotate);
    EXPECT_FALSE(orbit->canDrag);
}

TEST(OrbitClamp, WrapsOnceThenClamps) {
    // -370 + 360 is -10 and 400 - 360 is 40, both inside the range. 100 is less than a full turn,
    // so it isn't wrapped, only cut to 80.
    EXPECT_FLOAT_EQ(MainMouseOrbit::ClampAngle(-370, -20, 80), -10);
    EXPECT_FLOAT_EQ(MainMouseOrbit::ClampAngle(400, -20, 80), 40);
    EXPECT_FLOAT_EQ(MainMouseOrbit::ClampAngle(100, -20, 80), 80);
}

TEST(TextureSampling, BlendsBetweenPixelCentresAndClampsAtTheEdges) {
    eng::Texture t(2, 1);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(1, 0, {0, 0, 1, 1});
    // With two pixels the centres lie at u = 0.25 and 0.75. The first gives pure red, and 0.5 is
    // halfway, so it mixes both equally.
    EXPECT_EQ(eng::SampleBilinear(t, 0.25f, 0.5f), eng::Color(1, 0, 0, 1));
    const eng::Color mid = eng::SampleBilinear(t, 0.5f, 0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6);
    // Both coordinates are far outside and end on the nearest pixel, the red one. A texture
    // without pixels gives a clear colour.
    EXPECT_EQ(eng::SampleBilinear(t, -3, 9), eng::Color(1, 0, 0, 1));
    EXPECT_EQ(eng::SampleBilinear(eng::Texture(), 0.5f, 0.5f), eng::Color::Clear());
}

// A 64 x 64 wheel: red right of the centre, blue left, transparent in the corners.
class WheelTest : public ::testing::Test {
protected:
    WheelTest() {
        texture = std::make_shared<eng::Texture>(64, 64, "wheel");
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Measured from the pixel's centre, so no pixel falls on dx = 0. The corner pixel
                // is 31.5 away on both axes, 44.5 in all, and stays transparent.
                const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
                const bool inside = std::hypot(dx, dy) <= 32;
                texture->SetPixel(x, y, inside ? (dx >= 0 ? eng::Color(1, 0, 0, 1) : eng::Color(0, 0, 1, 1)) : eng::Color::Clear());
            }
        // The picker finds its wheel, marker and swatch by the paths given here, so renaming a
        // node means changing its path too. The wheel is 200 units wide on screen while its
        // texture has 64 pixels.
        const nlohmann::json node = {
            {"name", "Canvas"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"sizeDelta", {1920, 1080}}, {"pivot", {0, 0}}}},
            {"components", {{{"type", "Canvas"}}}},
            {"children",
             {{{"name", "picker"},
               {"rect", {{"anchoredPosition", {0, 0}}, {"sizeDelta", {400, 400}}}},
               {"components", {{{"type", "PaletteColor"}, {"selectorImage", "picker/wheel"}, {"point", "picker/wheel/point"}, {"showRawImage", "picker/swatch"}}}},
               {"children",
                {{{"name", "wheel"},
                  {"rect", {{"sizeDelta", {200, 200}}}},
                  {"components", {{{"type", "Image"}}}},
                  {"children", {{{"name", "point"}, {"rect", {{"sizeDelta", {20, 20}}}}, {"components", {{{"type", "Image"}}}}}}}},
                 {{"name", "swatch"}, {"rect", {{"anchoredPosition", {150, 150}}, {"sizeDelta", {40, 40}}}}, {"components", {{{"type", "Image"}}}}}}}}}}};
        eng::GameObject* root = eng::InstantiateNode(node, "wheel test", nullptr, nullptr);
        EXPECT_NE(root, nullptr);
        picker = root ? root->GetComponentInChildren<PaletteColor>() : nullptr;
        // A constructor can't use ASSERT, so a failed build leaves picker null and each test
        // checks it first.
        if (!picker) return;
        // The picture exists only in memory, so it is set by hand after the nodes are built.
        picker->selectorImage->SetSprite(std::make_shared<eng::Sprite>("wheel", texture, eng::Rect(0, 0, 64, 64)));
        // Keeps the last pick and counts the events, which lets the tests tell a repeated colour
        // from a new one.
        picker->OnColorChanged.Add([this](const float& u, const float& v, const eng::Color& c) {
            ++raised;
            lastU = u;
            lastV = v;
            last = c;
        });
        te.Step(2);
    }
    // Turns a point in the wheel's own units, with (0, 0) at its centre, into the screen position
    // a pointer would have.
    eng::PointerEventData At(eng::Vec2 local) const {
        eng::PointerEventData e;
        e.position = eng::RectTransformUtility::LocalPointToScreenPoint(picker->selectorImage->rectTransform(), local);
        return e;
    }

    test::TestEngine te;
    std::shared_ptr<eng::Texture> texture;
    PaletteColor* picker = nullptr;
    int raised = 0;
    float lastU = 0, lastV = 0;
    eng::Color last;
};

TEST_F(WheelTest, APickRaisesTheColourUnderThePointerOnceAndMovesTheMarker) {
    ASSERT_NE(picker, nullptr);
    // The fixture sets neither of these two values, so they come from the picker's own set-up.
    EXPECT_EQ(picker->sePanrect_WH, eng::Vec2(200, 200));
    EXPECT_FLOAT_EQ(picker->selectorImage->alphaHitTestMinimumThreshold, 0.5f);
    picker->OnPointer(At({50, 10}));
    ASSERT_EQ(raised, 1);
    EXPECT_EQ(last, eng::Color(1, 0, 0, 1));
    // 50 / 200 + 0.5 is 0.75, and 10 / 200 + 0.5 is 0.55.
    EXPECT_NEAR(lastU, 0.75f, 1e-4);
    EXPECT_NEAR(lastV, 0.55f, 1e-4);
    ExpectNear(picker->point->anchoredPosition(), eng::Vec2(50, 10));
    EXPECT_EQ(picker->showRawImage->color(), eng::Color(1, 0, 0, 1));
    picker->OnPointer(At({60, -20}));
    EXPECT_EQ(raised, 1) << "the same colour again raises nothing";
    picker->OnPointer(At({-50, 0}));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(last, eng::Color(0, 0, 1, 1));
}

TEST_F(WheelTest, APickOnTheOuterRingKeepsTheLastPointAndColour) {
    ASSERT_NE(picker, nullptr);
    picker->OnPointer(At({-40, 0}));
    ASSERT_EQ(raised, 1);
    // The wheel's radius is 100, so 95 is still on the picture but beyond the limit of 90.
    picker->OnPointer(At({95, 0}));  // red, but inside the 10-unit ring
    EXPECT_EQ(raised, 1);
    ExpectNear(picker->point->anchoredPosition(), eng::Vec2(-40, 0));
    EXPECT_EQ(last, eng::Color(0, 0, 1, 1));
}

TEST_F(WheelTest, SetPointPlacesTheMarkerAndClampsAStoredPickOntoTheWheel) {
    ASSERT_NE(picker, nullptr);
    // The reverse of a pick: (0.75 - 0.5) * 200 puts the marker at 50.
    picker->SetPoint(0.75f, 0.5f);
    ExpectNear(picker->point->anchoredPosition(), eng::Vec2(50, 0));
    EXPECT_EQ(picker->showRawImage->color(), eng::Color(1, 0, 0, 1));
    EXPECT_EQ(raised, 0) << "placing is no pick";
    // An old save's pixel point (180, 180) lies far outside.
    picker->SetPoint(180, 180);
    const eng::Vec2 p = picker->point->anchoredPosition();
    // Read as fractions, 180 would put the marker 35900 units out on both axes. It is pulled back
    // inside the rim, and equal x and y show that the direction was kept.
    EXPECT_LT(glm::length(p), 100 - PaletteColor::kRimMargin);
    EXPECT_GT(p.x, 0);
    EXPECT_NEAR(p.x, p.y, 1e-3) << "along the same direction";
    bool logged = false;
    for (const eng::LogRecord& r : te.logs().Records()) logged |= r.text.find("off the wheel") != std::string::npos;
    EXPECT_TRUE(logged);
    // The middle maps to zero whatever the wheel's size, so a picker without a scene will do.
    EXPECT_EQ(PaletteColor().PointToPosition(0.5f, 0.5f), eng::Vec2(0, 0));
}

TEST_F(WheelTest, ThePictureLetsPointersThroughWhereItIsTransparent) {
    ASSERT_NE(picker, nullptr);
    const eng::Image& wheel = *picker->selectorImage;
    // The centre is opaque. The corner has an alpha of 0, under the threshold of 0.5, so the
    // pointer passes through.
    EXPECT_TRUE(wheel.IsRaycastLocationValid(At({0, 0}).position));
    EXPECT_FALSE(wheel.IsRaycastLocationValid(At({98, 98}).position)) << "a corner";
}

}  // namespace

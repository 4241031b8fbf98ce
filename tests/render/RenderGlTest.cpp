// The GL renderer on an offscreen surface (Mesa's software driver; no display needed).

#include "RenderFixture.h"
#include "support/Executable.h"

#include "engine/app/Screen.h"
#include "engine/asset/SceneLoading.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/asset/AssetStore.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

using rendertest::FrameDifference;
using rendertest::LumaSpread;
using rendertest::RenderFixture;

// Channel values of one pixel as ints from 0 to 255. Alpha is dropped, as the tests judge only
// colour.
struct Rgb {
    int r, g, b;
};
// Rows are packed without padding at four bytes a pixel, so in a 320 wide frame (160, 90) starts
// at byte (90 * 320 + 160) * 4 = 115840. Callers keep x and y inside the frame. A larger y is
// higher on the screen, which the sprite test below relies on.
Rgb PixelAt(const eng::FramePixels& f, int x, int y) {
    const uint8_t* p = &f.rgba[(size_t(y) * size_t(f.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
}

// Puts a camera ten units behind the origin, so that boxes around the origin are in view. The
// black background matters: many checks read a channel near 0 as "nothing was drawn here".
eng::Camera* AddCamera(eng::CameraClear clear = eng::CameraClear::SolidColor) {
    auto* g = eng::GameObject::Create("Camera");
    g->transform().SetPosition({0, 0, -10});
    auto* cam = g->AddComponent<eng::Camera>();
    cam->SetClearFlags(clear);
    cam->SetBackgroundColor({0, 0, 0});
    return cam;
}

eng::MeshRenderer* AddBox(const eng::Vec3& at, std::shared_ptr<eng::Material> mat = nullptr) {
    auto* g = eng::GameObject::Create("Box");
    g->transform().SetPosition(at);
    auto* r = g->AddComponent<eng::MeshRenderer>();
    // Built once and shared by each box of the process. The batching test needs this, since
    // renderers can only be drawn together when they point at the same mesh object.
    static const auto box = eng::MeshBuilder().Box({0, 0, 0}, {2, 2, 2}).Build("Box");
    r->SetMesh(box);
    // With no material given the renderer keeps the one it starts with, and the spot light test
    // counts on that being shaded by lights.
    if (mat) r->SetSharedMaterial(mat);
    return r;
}

// Takes one frozen frame as the base, then changes one setting at a time and measures how far the
// picture moves from it. The order matters: the scene runs 30 frames first so that moving things
// are in place, and time is stopped before the first capture.
TEST_F(RenderFixture, TestSceneShowsAndFogAndBendChangeIt) {
    Boot(true, 480, 270);
    ASSERT_FALSE(render->IsNull());
    ASSERT_TRUE(eng::SceneLoading::LoadNow("scenes/RenderTest")) << "tests/assets/scenes/RenderTest";
    Step(30);
    eng::Time::SetTimeScale(0);  // cars and rain hold still from here
    eng::FramePixels base = Capture();
    ASSERT_EQ(base.width, 480);
    EXPECT_GT(LumaSpread(base), 20.0) << "the frame is nearly blank";
    // This gives the noise level of two unchanged captures. Only because it is below 0.01 do the
    // differences above 1.0 further down prove that a setting had an effect.
    EXPECT_LT(FrameDifference(base, Capture()), 0.01) << "a still scene draws the same twice";
    EXPECT_GT(render->renderer().Stats().triangles, 5000);

    eng::RenderSettings::SetFog(false);
    eng::FramePixels noFog = Capture();
    // Fog goes back on at once, so the later capture without the bend differs from the base by the
    // bend alone.
    eng::RenderSettings::SetFog(true);
    EXPECT_GT(FrameDifference(base, noFog), 1.0) << "fog made no difference";

    eng::WorldBend* bend = eng::WorldBend::Active();
    // The bend belongs to the loaded scene, not to this code, so it has to be there before it is
    // used through the pointer.
    ASSERT_TRUE(bend);
    bend->SetBendSize(0, 0);
    eng::FramePixels straight = Capture();
    EXPECT_GT(FrameDifference(base, straight), 1.0) << "the bend made no difference";
    // Fog off with the bend on, against fog on with the bend off. It would fail if both changes
    // merely led to the same picture.
    EXPECT_GT(FrameDifference(noFog, straight), 1.0);
    // The time scale is set by a static call and not on this fixture's engine, so it is put back
    // to 1 and not left at 0 for whatever runs next.
    eng::Time::SetTimeScale(1);
}

// Follows a bad shader through both stages: parsing accepts it, compiling fails when it is first
// drawn, and the object still has to appear on screen with that failure logged a single time.
TEST_F(RenderFixture, ShaderThatDoesNotCompileDrawsWithThePlainFallback) {
    Boot(true);
    AddCamera();
    std::string error;
    // The section markers are well formed and only the vertex code is nonsense. Parse therefore
    // still returns a shader, and the error comes up later, during the capture.
    auto broken = eng::Shader::Parse("#vertex\nvoid main() { this is not glsl }\n#fragment\nvoid main() {}\n", "Broken", error);
    ASSERT_TRUE(broken) << error;
    AddBox({0, 0, 0}, std::make_shared<eng::Material>(broken, "BrokenMat"));
    eng::FramePixels f = Capture();
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "shader 'Broken' failed to compile"));
    // The background is black, so its channels add up to 0. A sum above 60 at the centre means
    // that something was drawn, whatever colour the fallback uses.
    Rgb c = PixelAt(f, f.width / 2, f.height / 2);
    EXPECT_GT(c.r + c.g + c.b, 60) << "the box is not drawn";
    EXPECT_EQ(logs.Count("shader 'Broken' failed"), 1u) << "logged once, not every frame";
    // A second frame with the same broken shader: the failure must be remembered, or the count
    // would rise to 2.
    Capture();
    EXPECT_EQ(logs.Count("shader 'Broken' failed"), 1u);
}

// Reads the renderer's counters instead of pixels. The same 40 boxes go through three states: one
// batch, one draw call each, and wholly out of view.
TEST_F(RenderFixture, RenderersSharingMeshAndMaterialDrawAsOneBatch) {
    Boot(true);
    AddCamera();
    auto mat = std::make_shared<eng::Material>(eng::Shader::Find("Lit"), "Shared");
    std::vector<eng::MeshRenderer*> boxes;
    for (int i = 0; i < 40; ++i) {
        // Eight columns by five rows: i = 0 lands at (-4, -2) and i = 39 at (3, 2). The boxes are
        // 2 wide and overlap at this spacing, which does no harm as only the counters are checked.
        boxes.push_back(AddBox({float(i % 8) - 4.0f, float(i / 8) - 2.0f, 20}, mat));
        boxes.back()->SetPropertyColor("_Color", {float(i) / 40.0f, 0.5f, 0.5f});  // still batched
    }
    Capture();
    EXPECT_EQ(render->renderer().Stats().drawCalls, 1);
    EXPECT_EQ(render->renderer().Stats().objects, 40);
    // Unlike the colour, a differing value of another property cannot share a draw call, so 40
    // different values split the batch into 40 calls.
    for (int i = 0; i < 40; ++i) boxes[size_t(i)]->SetPropertyFloat("_Other", float(i));
    Capture();
    EXPECT_EQ(render->renderer().Stats().drawCalls, 40);
    // Outside the view nothing is drawn.
    for (auto* b : boxes) b->transform().SetPosition({0, 0, -100});
    // The boxes now stand at z = -100, far behind the camera at z = -10. Culling is counted by
    // object, so 40 is expected here even though they were a single batch at first.
    Capture();
    EXPECT_EQ(render->renderer().Stats().drawCalls, 0);
    EXPECT_EQ(render->renderer().Stats().culled, 40);
}

// Checks which objects the renderer picks the light for, through the count of lit objects and not
// through brightness. Each case has one active box, so the count is 1 or 0.
TEST_F(RenderFixture, SpotLightShadesOnlyWhatItsConeAndRangeReach) {
    Boot(true);
    AddCamera();
    auto* lamp = eng::GameObject::Create("Lamp");
    auto* light = lamp->AddComponent<eng::Light>();
    light->SetType(eng::LightType::Spot);
    light->SetRange(10);
    light->SetSpotAngle(60);  // pointing down +z from the origin
    // With a box mesh 2 wide, the second case spans 6 by 6 by 0.6 and lies between z = -1.5 and
    // -0.9. Its bounding sphere has a radius of about 4.2 and so holds the origin, though the box
    // is wholly behind the light; a test by sphere alone would wrongly count it. The last case
    // spans z = 13 to 15, past the range of 10.
    struct Case {
        const char* what;
        eng::Vec3 at, scale;
        bool lit;
    } cases[] = {
        {"ahead in the cone", {0, 0, 4}, {1, 1, 1}, true},
        {"wide, just behind the light (its bounding sphere holds the light)", {0, 0, -1.2f}, {3, 3, 0.3f}, false},
        {"beside the cone", {8, 0, 2}, {1, 1, 1}, false},
        {"ahead, past the range", {0, 0, 14}, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        eng::MeshRenderer* box = AddBox(c.at);
        box->transform().SetLocalScale(c.scale);
        Capture();
        EXPECT_EQ(render->renderer().Stats().lit, c.lit ? 1 : 0) << c.what;
        // Switched off so that the next case counts only its own box.
        box->gameObject().SetActive(false);
    }
}

// The view size reported by the renderer must shrink with the scale while the captured frame keeps
// its full size, and the picture must stay the same apart from coarser edges.
TEST_F(RenderFixture, RenderScaleDrawsTheCamerasSmallerAndStretchesThemOntoTheFullFrame) {
    Boot(true, 320, 180);
    AddCamera();
    auto mat = std::make_shared<eng::Material>(eng::Shader::Find("Unlit"), "Box");
    // Unlit white needs no lamp, so the box reads as a flat bright area against the black
    // background and single pixels are enough to locate it.
    mat->SetColor({1, 1, 1});
    AddBox({0, 0, 0}, mat);
    const eng::FramePixels full = Capture();
    EXPECT_EQ(render->renderer().Stats().viewWidth, 320);
    EXPECT_EQ(render->renderer().Stats().viewHeight, 180);

    struct Case {
        float scale;
        int width, height;
    };
    // The sizes are the full frame times the scale: 0.25 gives 320 * 0.25 = 80 by 180 * 0.25 = 45.
    // Such a picture, if not stretched, would not even reach the pixel (160, 90) that is checked
    // below.
    for (const Case c : {Case{0.5f, 160, 90}, Case{0.25f, 80, 45}, Case{0.1f, 32, 18}}) {
        SCOPED_TRACE(c.scale);
        eng::Screen::SetRenderScale(c.scale);
        const eng::FramePixels frame = Capture();
        EXPECT_EQ(render->renderer().Stats().viewWidth, c.width);
        EXPECT_EQ(render->renderer().Stats().viewHeight, c.height);
        // The size is asserted before pixels are compared, because the fixed coordinates and the
        // comparison with the full frame only make sense at 320 by 180.
        ASSERT_EQ(frame.width, 320);
        ASSERT_EQ(frame.height, 180);
        // The box stays where it was, only coarser at its edges.
        EXPECT_GT(PixelAt(frame, 160, 90).r, 200);
        EXPECT_LT(PixelAt(frame, 4, 4).r, 10);
        // Leaves room for blocky edges, yet a box of the wrong size or in the wrong place would
        // move many pixels from 0 to 255 and push the mean up.
        EXPECT_LT(FrameDifference(full, frame), 12.0);
    }
    // The scale is set through a static call, so it is restored here, and the capture after it
    // shows that the view returns to full width.
    eng::Screen::SetRenderScale(1);
    Capture();
    EXPECT_EQ(render->renderer().Stats().viewWidth, 320);
}

TEST_F(RenderFixture, OverlayCoversTheScreenOutsideItsFadeRadius) {
    Boot(true);
    AddCamera();
    // No radius is set at first, and the overlay then covers the centre as well. Setting the
    // radius further down opens a hole in the middle.
    auto* overlay = eng::GameObject::Create("Flash")->AddComponent<eng::ScreenOverlay>();
    overlay->color = {1, 0, 0, 1};
    eng::FramePixels full = Capture();
    Rgb centre = PixelAt(full, full.width / 2, full.height / 2);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    overlay->fadeRadius = 0.5f;
    overlay->fadeSoftness = 0.1f;
    eng::FramePixels ring = Capture();
    // Under the hole is the camera's black background, so red near 0 means that the overlay adds
    // nothing here, while the corner outside the radius stays red.
    EXPECT_LT(PixelAt(ring, ring.width / 2, ring.height / 2).r, 10);
    EXPECT_GT(PixelAt(ring, 1, 1).r, 245);
    overlay->SetAlpha(0);
    EXPECT_LT(PixelAt(Capture(), 1, 1).r, 10);
}

// The flare lies on the camera's axis, 40 units ahead, so it lands on the centre pixel. The same
// pixel is read again once a wall stands between the two.
TEST_F(RenderFixture, FlareShinesAtItsPointUnlessSomethingIsInFront) {
    Boot(true);
    AddCamera();
    auto* g = eng::GameObject::Create("Lamp");
    g->transform().SetPosition({0, 0, 30});
    auto* flare = g->AddComponent<eng::LensFlare>();
    flare->SetColor({1, 1, 1});
    flare->SetScale(200);
    eng::FramePixels lit = Capture();
    Rgb at = PixelAt(lit, lit.width / 2, lit.height / 2);
    EXPECT_GT(at.r, 150);
    // The corner has to stay dark: a flare that brightened the whole frame would also pass the
    // check at the centre.
    EXPECT_LT(PixelAt(lit, 2, 2).r, 5);

    auto wallMat = std::make_shared<eng::Material>(eng::Shader::Find("Unlit"), "Wall");
    // The wall has no red of its own, so any red left at the centre would come from the flare
    // shining through. The box at z = 10 lies between the camera at -10 and the flare at 30.
    wallMat->SetColor({0, 0, 1});
    AddBox({0, 0, 10}, wallMat);
    EXPECT_LT(PixelAt(Capture(), lit.width / 2, lit.height / 2).r, 20) << "the wall should hide the flare";
}

TEST_F(RenderFixture, ScreenshotWritesThePng) {
    Boot(true, 200, 100);
    AddCamera()->SetBackgroundColor({0, 1, 0});
    Step();
    std::string path = ::testing::TempDir() + "render_shot.png";
    // This only places the request. The file is written by the frame stepped next, so the result
    // may not be asked for before that.
    render->RequestScreenshot(path);
    Step();
    ASSERT_TRUE(render->lastScreenshotWritten());
    int w = 0, h = 0, n = 0;
    // The last argument makes the loader return three bytes a pixel whatever the file holds, so
    // png[0] and png[1] are red and green of the first pixel. The buffer belongs to the caller
    // until stbi_image_free.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(png);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(png[1], 255);
    EXPECT_EQ(png[0], 0);
    stbi_image_free(png);
    std::remove(path.c_str());
}

// Takes a texture the whole way, from a file written here through the asset store to the screen,
// then draws text in the same place. Sprite and text both use billboard mode.
TEST_F(RenderFixture, PngTexturesSpritesAndTextDraw) {
    Boot(true);
    AddCamera();
    // A 2x2 PNG: red on top, blue below.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "render_assets" / "textures";
    std::filesystem::create_directories(dir);
    const uint8_t px[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // The final 8 is the length of a row in bytes, two pixels of four bytes. The first eight bytes
    // of px are the red row and the next eight the blue one.
    ASSERT_TRUE(stbi_write_png((dir / "two.png").c_str(), 2, 2, 4, px, 8));
    // The root is the folder above "textures", because assets are asked for by a path relative to
    // the root and without the file ending.
    engine->Assets().AddRoot(dir.parent_path());
    auto tex = engine->Assets().LoadNow<eng::Texture>("textures/two");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->GetPixel(0, 0), eng::Color(1, 0, 0, 1));
    // Point sampling keeps the two rows pure. Blending between them would mix red and blue near
    // the seam, close to the pixels read below.
    tex->filter = eng::TextureFilter::Point;
    EXPECT_FALSE(engine->Assets().LoadNow<eng::Texture>("textures/none"));

    auto* sprite = eng::GameObject::Create("Sign")->AddComponent<eng::SpriteRenderer>();
    sprite->texture = tex;
    sprite->size = {8, 8};
    sprite->billboard = true;
    eng::FramePixels f = Capture();
    // Rows of a captured frame count upwards, so adding 10 to the middle row goes up the screen,
    // to the red half.
    Rgb top = PixelAt(f, f.width / 2, f.height / 2 + 10), bottom = PixelAt(f, f.width / 2, f.height / 2 - 10);
    EXPECT_GT(top.r, 200);     // the top row of the image is up on the screen
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    sprite->SetEnabled(false);

    auto* label = eng::GameObject::Create("Label")->AddComponent<eng::TextMesh>();
    label->text = "LANESPLIT\n123";
    label->characterSize = 0.6f;
    label->color = {1, 1, 0};
    label->billboard = true;
    // The text has 12 visible characters, so more than 40 triangles means more than three each on
    // average.
    ASSERT_GT(label->TextGeometry()->TriangleCount(), 40u);
    eng::FramePixels t = Capture();
    int yellow = 0;
    // The whole condition is worked out before the addition, so a pixel adds 1 when red and green
    // are high and blue is low, else 0. The index moves on by four bytes, one pixel.
    for (size_t i = 0; i < t.rgba.size(); i += 4) yellow += t.rgba[i] > 200 && t.rgba[i + 1] > 200 && t.rgba[i + 2] < 60;
    EXPECT_GT(yellow, 200);
    std::filesystem::remove_all(dir.parent_path());
}

// The counter must rise by exactly one for each stepped frame, and must stop once the callback has
// been removed.
TEST_F(RenderFixture, DebugGuiRunsDrawCallbacksEachFrame) {
    Boot(true);
    AddCamera();
    ASSERT_TRUE(render->gui());
    EXPECT_TRUE(eng::ImGuiLayer::Active());
    int calls = 0;
    auto id = eng::ImGuiLayer::AddDrawCallback([&] { ++calls; });
    Step(3);
    EXPECT_EQ(calls, 3);
    // The callback holds a reference to the local counter, so it must be removed before this
    // function returns. The two further frames show that the removal took effect.
    eng::ImGuiLayer::RemoveDrawCallback(id);
    Step(2);
    EXPECT_EQ(calls, 3);
}

// The executable itself: an offscreen run of the test scene writes a picture of it.
TEST_F(RenderFixture, SlotOverridesTintOnlyTheirSubmesh) {
    Boot(true, 320, 180);
    AddCamera();
    eng::MeshBuilder b;
    // The first box goes into submesh 0 and the second, after BeginSubMesh, into submesh 1. They
    // span x = -2.5 to -0.5 and 0.5 to 2.5, so a gap keeps them apart.
    b.Box({-1.5f, 0, 0}, {2, 2, 2});
    b.BeginSubMesh().Box({1.5f, 0, 0}, {2, 2, 2});
    auto* r = eng::GameObject::Create("Two")->AddComponent<eng::MeshRenderer>();
    r->SetMesh(b.Build("TwoBoxes"));
    auto unlit = std::make_shared<eng::Material>(eng::Shader::Find("Unlit"), "Plain");
    // Both slots use the same material, so a difference in colour can only come from the property
    // overrides.
    r->SetSharedMaterials({unlit, unlit});
    r->SetPropertyColor("_Color", {0, 1, 0});
    // The green set on the renderer holds for both slots, and the red set on slot 1 wins over it
    // there.
    r->SetSlotPropertyColor(1, "_Color", {1, 0, 0});
    eng::FramePixels f = Capture();
    // Both pixels lie 23 columns from the middle column 160, one on each box.
    Rgb left = PixelAt(f, 137, 90), right = PixelAt(f, 183, 90);
    EXPECT_GT(left.g, 150);
    EXPECT_LT(left.r, 60);
    EXPECT_GT(right.r, 150);
    EXPECT_LT(right.g, 60);
    // Cleared, the slot takes the renderer's colour again.
    r->ClearSlotProperties(1);
    right = PixelAt(Capture(), 183, 90);
    EXPECT_GT(right.g, 150);
    EXPECT_LT(right.r, 60);
}

// Draws the same view twice, near the origin and 150 km out, and expects nearly equal pictures. It
// holds only if camera, objects, lamp and bend pivot all move by the same offset, so that nothing
// changes relative to the camera.
TEST_F(RenderFixture, FarFromTheOriginTheViewDrawsAsAtTheOrigin) {
    Boot(true, 320, 180);
    // A road-like view: thin lane lines and turned rails running ahead under a pitched camera,
    // fog, a spot light and the bend. Object positions are multiples of 1/64, so they stay exact
    // at 150 km; their vertices are not, which is what shimmers when added up there in float.
    auto* cam = AddCamera();
    cam->transform().SetPosition({0, 3, -10});
    cam->transform().SetEulerAngles({12, 0, 0});
    auto lit = std::make_shared<eng::Material>(eng::Shader::Find("Lit"), "Road");
    for (int i = 0; i < 24; ++i) {
        AddBox({-1.5f, -1, float(i) * 4}, lit)->transform().SetLocalScale({0.07f, 0.03f, 0.9f});
        AddBox({1.5f, -1, float(i) * 4}, lit)->transform().SetLocalScale({0.07f, 0.03f, 0.9f});
        for (float x : {-5.0f, 5.0f}) {
            eng::Transform& rail = AddBox({x, 0, float(i) * 4}, lit)->transform();
            // Thin, slightly turned shapes are chosen because a small error in a vertex makes
            // their edges jump by whole pixels. The yaw is 3.5 degrees to either side, from x = -5
            // and x = 5.
            rail.SetLocalScale({0.11f, 0.45f, 1.9f});
            rail.SetEulerAngles({0, x * 0.7f, 3});
        }
    }
    auto* lamp = eng::GameObject::Create("Lamp");
    lamp->transform().SetPosition({0, 2, -2});
    auto* light = lamp->AddComponent<eng::Light>();
    light->SetType(eng::LightType::Spot);
    light->SetRange(40);
    light->SetSpotAngle(60);
    auto* bendObj = eng::GameObject::Create("Bend");
    auto* bend = bendObj->AddComponent<eng::WorldBend>();
    bend->SetBendSize(0.5f, 0.25f);
    bend->SetFlatDistance(10);
    bend->SetPivot({0, 0, -10});
    eng::RenderSettings::SetFog(true);
    eng::RenderSettings::SetFogStartDistance(10);
    eng::RenderSettings::SetFogEndDistance(80);

    eng::FramePixels home = Capture();
    EXPECT_GT(LumaSpread(home), 5.0) << "the frame is nearly blank";
    // Between 131072 and 262144 neighbouring floats are 1/64 apart, so at 150000 a finer vertex
    // offset is lost once it is added to the world position.
    const eng::Vec3 far(0, 0, 150000);
    // Camera, lamp, boxes and bend object are all root objects here, so this one loop moves the
    // entire view.
    for (eng::GameObject* g : engine->Scenes().ActiveScene()->RootObjects())
        if (g) g->transform().SetPosition(g->transform().position() + far);
    // The pivot is a point of its own and does not follow the bend's object, so it needs the same
    // offset. Left behind, it would change the shape of the bend.
    bend->SetPivot(bend->pivot() + far);
    eng::FramePixels away = Capture();
    // Drawn from the world origin this differs by about 0.03 (the thin parts jump by pixels).
    EXPECT_LT(FrameDifference(home, away), 0.005) << "the view shimmers 150 km out";
    // Steps of 1/64 m, the float spacing there, still move the picture smoothly.
    for (eng::GameObject* g : engine->Scenes().ActiveScene()->RootObjects())
        if (g) g->transform().SetPosition(g->transform().position() + eng::Vec3(0, 0, 0.015625f));
    // The pivot is not moved this time, so the picture need not be identical. The limit only rules
    // out a visible jump.
    EXPECT_LT(FrameDifference(away, Capture()), 1.0);
    eng::RenderSettings::SetFog(false);
}

// Runs the built program as a separate process and judges it by its exit status and the picture it
// leaves behind.
TEST(LanesplitExecutable, OffscreenRunWritesAShotOfTheTestScene) {
    const std::string exe = test::LanesplitExecutable();
    ASSERT_FALSE(exe.empty()) << "the lanesplit executable is not built";
    std::string shot = ::testing::TempDir() + "lanesplit_render_test.png";
    // A picture left by an earlier run must go first, or it could pass for the result of this one.
    std::filesystem::remove(shot);
    std::filesystem::path source = std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path();
    // The executable, asset and shot paths are in single quotes so that spaces in them survive the
    // shell. The program's own output is thrown away, which leaves the exit status and the file to
    // go by.
    std::string cmd = "LSAN_OPTIONS=suppressions=" + (source / "tests" / "render" / "lsan.supp").string() + " '" + exe +
                      "' --offscreen --asset-root '" + rendertest::TestAssets().string() +
                      "' --scene scenes/RenderTest --frames 30 --shot '" + shot + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int w = 0, h = 0, n = 0;
    unsigned char* png = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(png) << shot;
    // No size is passed on the command line, so this is also a check of the size the program
    // chooses by itself.
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    eng::FramePixels f;
    f.width = w;
    f.height = h;
    // The loader was asked for four bytes a pixel, which is the layout FramePixels uses, so the
    // bytes can be copied as they are and measured like a captured frame.
    f.rgba.assign(png, png + size_t(w) * size_t(h) * 4);
    stbi_image_free(png);
    EXPECT_GT(LumaSpread(f), 20.0);
    std::filesystem::remove(shot);
}

// The test scene as the renderer drew it before lights were chosen per object (four spot lights,
// fog, bend, rain, flares and bloom): a light may be left out only where it adds nothing.
TEST(LanesplitExecutable, TestSceneLooksAsItsReferencePicture) {
    const std::string exe = test::LanesplitExecutable();
    ASSERT_FALSE(exe.empty()) << "the lanesplit executable is not built";
    std::filesystem::path source = std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path();
    const std::string reference = (source / "tests" / "render" / "reference" / "RenderTest_640x360.png").string();
    // Named differently from the shot of the test above, so that the two cannot overwrite or
    // delete each other's file.
    std::string shot = ::testing::TempDir() + "lanesplit_render_reference.png";
    std::filesystem::remove(shot);
    std::string cmd = "LSAN_OPTIONS=suppressions=" + (source / "tests" / "render" / "lsan.supp").string() + " '" + exe +
                      "' --offscreen --width 640 --height 360 --asset-root '" + rendertest::TestAssets().string() +
                      "' --scene scenes/RenderTest --frames 30 --shot '" + shot + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // Returns false and leaves the frame untouched when the file cannot be read, so the caller's
    // assertion can name the path that failed.
    auto load = [](const std::string& path, eng::FramePixels& f) {
        int w = 0, h = 0, n = 0;
        unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (!png) return false;
        f.width = w;
        f.height = h;
        f.rgba.assign(png, png + size_t(w) * size_t(h) * 4);
        stbi_image_free(png);
        return true;
    };
    eng::FramePixels want, got;
    ASSERT_TRUE(load(reference, want)) << reference;
    ASSERT_TRUE(load(shot, got)) << shot;
    // Must hold before the loop below, which walks both buffers with an index bounded by the size
    // of only one.
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    // Pixels off by more than a few levels: a light left out where it reaches shows as a patch.
    size_t off = 0;
    for (size_t i = 0; i < got.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(got.rgba[i + c]) - int(want.rgba[i + c])) > 6) {
                // A pixel counts once however many of its channels are off, hence the break. A
                // channel at 120 against 113 counts, 120 against 114 does not.
                ++off;
                break;
            }
    const double offShare = double(off) / double(got.rgba.size() / 4);
    // The mean catches a slight change over the whole picture, and the share a strong change in a
    // small patch that the mean would dilute. At 640 by 360 there are 230400 pixels, so at most
    // 460 may be off.
    EXPECT_LT(FrameDifference(got, want), 0.5);
    EXPECT_LT(offShare, 0.002) << off << " pixels differ by more than 6 levels";
    if (!HasFailure()) std::filesystem::remove(shot);  // kept to be looked at when it differs
}

// Cameras stacked over one another: one that clears only depth and finds nothing of its own to
// draw still clears it when a later camera draws on that depth without clearing it itself.
TEST_F(RenderFixture, ADepthOnlyCameraWithNothingToDrawStillClearsForTheCamerasAfterIt) {
    // Builds up three cameras on one view and takes a picture after the second and after the
    // third. Only the third shows whether the second really cleared the depth.
    Boot(true);
    AddCamera();  // sees everything: the near red box
    auto red = std::make_shared<eng::Material>(eng::Shader::Find("Unlit"), "Red");
    red->SetColor({1, 0, 0});
    AddBox({0, 0, 0}, red);
    auto blue = std::make_shared<eng::Material>(eng::Shader::Find("Unlit"), "Blue");
    blue->SetColor({0, 0, 1});
    eng::MeshRenderer* far = AddBox({0, 0, 6}, blue);  // behind the red box
    far->gameObject().SetLayer(6);

    eng::Camera* depthOnly = AddCamera(eng::CameraClear::DepthOnly);
    depthOnly->SetDepth(1);
    // The boxes are on other layers, so this camera has nothing to draw, which is the case in
    // which its clear could get lost.
    depthOnly->SetCullingMask(1u << 5);  // nothing on that layer
    // Red must still be there: clearing the depth may not touch the colours drawn so far.
    eng::FramePixels alone = Capture();
    Rgb c = PixelAt(alone, alone.width / 2, alone.height / 2);
    EXPECT_GT(c.r, 200) << "the first camera's near box is in front";
    EXPECT_LT(c.b, 20);

    // Clears nothing and sees only the blue box. Had the depth of the red box survived, blue would
    // fail the depth test behind it and the centre would stay red.
    eng::Camera* over = AddCamera(eng::CameraClear::Nothing);
    over->SetDepth(2);
    over->SetCullingMask(1u << 6);
    eng::FramePixels stacked = Capture();
    c = PixelAt(stacked, stacked.width / 2, stacked.height / 2);
    EXPECT_GT(c.b, 200) << "the depth was cleared for the last camera, so its far box is drawn over";
    EXPECT_LT(c.r, 20);
}

}  // namespace

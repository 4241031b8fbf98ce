// The render components without GL: bend maths, cameras, materials and shaders, particles,
// templates, and the null renderer.

#include "RenderFixture.h"

#include "engine/asset/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

namespace {

using eng::Vec3;
using rendertest::RenderFixture;

// The shift grows with the square of the distance: strength * d * d * 0.001, where d is how far
// the point's z lies past the pivot plus the flat stretch. A positive h lowers x, a positive v
// raises y, and z is never changed.
TEST(WorldBend, BentPositionMovesOnlyWhatLiesBeyondTheFlatDistance) {
    struct Case {
        Vec3 point;
        float h, v, flat;
        Vec3 pivot;
        Vec3 expected;
    };
    // Third case: d = 50 - 10 - 20 = 20, so 400 * 0.001 * 0.5 = 0.2, taken from x and added to y.
    // Fourth case: z is 15 past the pivot, short of the flat 20, so nothing moves.
    const Case cases[] = {
        {{3, 1, 100}, 0.5f, 0.0f, 0.0f, {0, 0, 0}, {3 - 0.5f * 10000 * 0.001f, 1, 100}},  // positive bends left
        {{3, 1, 100}, -0.5f, 0.25f, 0.0f, {0, 0, 0}, {3 + 5.0f, 1 + 2.5f, 100}},
        {{0, 0, 50}, 0.5f, 0.5f, 20.0f, {0, 0, 10}, {-0.5f * 400 * 0.001f, 0.5f * 400 * 0.001f, 50}},
        {{2, 2, 25}, 0.5f, 0.5f, 20.0f, {0, 0, 10}, {2, 2, 25}},  // inside the flat stretch
        {{2, 2, -40}, 0.5f, 0.5f, 0.0f, {0, 0, 0}, {2, 2, -40}},  // behind the pivot
        {{7, 0, 300}, 0.0f, 0.0f, 0.0f, {0, 0, 0}, {7, 0, 300}},
    };
    for (const Case& c : cases) {
        Vec3 got = eng::WorldBend::Bent(c.point, c.h, c.v, c.pivot, c.flat);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f);
    }
}

TEST_F(RenderFixture, CameraMapsBetweenWorldAndScreen) {
    Boot(false, 800, 400);
    auto* g = eng::GameObject::Create("Cam");
    auto* cam = g->AddComponent<eng::Camera>();
    g->transform().SetPosition({0, 2, -10});
    // The point is straight ahead of the camera, so it lands in the middle of the 800 by 400
    // screen. The z of a screen point is the distance ahead in world units, from -10 to 10 = 20,
    // not a 0 to 1 depth.
    Vec3 centre = cam->WorldToScreenPoint({0, 2, 10});
    EXPECT_NEAR(centre.x, 400.0f, 0.01f);
    EXPECT_NEAR(centre.y, 200.0f, 0.01f);
    EXPECT_NEAR(centre.z, 20.0f, 1e-3f);
    // +x is to the right of the screen, +y up.
    EXPECT_GT(cam->WorldToScreenPoint({1, 2, 10}).x, 400.0f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 3, 10}).y, 200.0f);
    // The way back reads z as that same distance, so the two calls undo each other up to rounding.
    Vec3 back = cam->ScreenToWorldPoint({123, 321, 15});
    Vec3 again = cam->WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 123.0f, 0.05f);
    EXPECT_NEAR(again.y, 321.0f, 0.05f);
    EXPECT_NEAR(again.z, 15.0f, 0.01f);

    // A custom view replaces the transform's until reset.
    eng::Mat4 view = glm::scale(eng::Mat4(1.0f), Vec3(1, 1, -1));
    // View space looks down -z, so the scale by -1 puts world z = 5 in front of the camera. This
    // view sits at the origin: y = 0 falls on the middle row, whereas the transform at y = 2 would
    // have put it lower.
    cam->SetWorldToCameraMatrix(view);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).y, 200.0f, 0.01f);
    cam->ResetWorldToCameraMatrix();
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 2, 10}).y, 200.0f, 0.01f);

    // main() prefers the camera tagged MainCamera over a lower depth.
    auto* other = eng::GameObject::Create("Other")->AddComponent<eng::Camera>();
    other->SetDepth(-5);
    // With no camera tagged yet, the lowest depth wins.
    EXPECT_EQ(eng::Camera::main(), other);
    g->SetTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), cam);
    // The list is still ordered by depth, whatever main() picks: the camera created second comes
    // first.
    EXPECT_EQ(eng::Camera::AllCameras().front(), other);
}

TEST_F(RenderFixture, MaterialsFallBackToShaderDefaultsAndCopiesAreIndependent) {
    Boot(false);
    auto lit = std::make_shared<eng::Material>(eng::Shader::Find("Lit"), "M");
    EXPECT_EQ(lit->GetColor("_EmissionColor"), eng::Color(0, 0, 0, 1));  // the shader's default
    EXPECT_EQ(lit->color(), eng::Color::White());
    lit->SetColor({1, 0, 0});
    auto copy = lit->Clone();
    copy->SetColor({0, 1, 0});
    EXPECT_EQ(lit->color(), eng::Color(1, 0, 0));

    auto* r = eng::GameObject::Create("R")->AddComponent<eng::MeshRenderer>();
    r->SetSharedMaterial(lit);
    // The first call to material() gives the renderer its own copy of the shared material, so
    // edits made through it leave other users of the shared one alone. Kept as a reference so that
    // the next check can compare addresses.
    const std::shared_ptr<eng::Material>& own = r->material();
    EXPECT_NE(own.get(), lit.get());
    EXPECT_EQ(&r->material(), &own);  // the same copy on later calls
    // An override of _Color alone still lets the renderer be batched; adding _Glow rules that out.
    r->SetPropertyColor("_Color", {0, 0, 1});
    EXPECT_TRUE(r->OverridesBatchable());
    r->SetPropertyFloat("_Glow", 2);
    EXPECT_FALSE(r->OverridesBatchable());
    // Only one slot is filled, so index 5 falls back to it, and by now it holds the renderer's own
    // copy.
    EXPECT_EQ(r->MaterialFor(5).get(), own.get());  // the last slot repeats
}

TEST_F(RenderFixture, MaterialJsonFallsBackOnMissingShaderOrTexture) {
    Boot(false);
    std::string error;
    // Green is the middle byte of the hex colour, 0x20 = 32, so about 0.125 once divided by 255.
    auto sky = eng::Material::FromJson(nlohmann::json::parse(R"({"shader": "Sky", "properties": {"_TopColor": "#102030", "_Rotation": 45}})"), "Sky", error);
    ASSERT_TRUE(sky) << error;
    EXPECT_NEAR(sky->GetColor("_TopColor").g, 0x20 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 45.0f);

    // A missing shader or texture is not an error here: the material is still made, with Lit and a
    // null texture, and each replacement leaves a line in the log.
    auto plain = eng::Material::FromJson(nlohmann::json::parse(R"({"shader": "NoSuchShader", "properties": {"_MainTex": "textures/none"}})"), "P", error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->shader()->name(), "Lit");
    EXPECT_EQ(plain->mainTexture(), nullptr);
    EXPECT_TRUE(logs.Contains("no shader 'NoSuchShader', using Lit"));
    EXPECT_TRUE(logs.Contains("texture 'textures/none' for _MainTex is missing; drawing white"));

    error.clear();
    // A value of the wrong form does fail the whole material, and the error names the property at
    // fault.
    EXPECT_FALSE(eng::Material::FromJson(nlohmann::json::parse(R"({"properties": {"_Color": "blue"}})"), "B", error));
    EXPECT_NE(error.find("_Color"), std::string::npos);
}

TEST(Shader, FileFormatDeclaresPropertiesStateAndKeywords) {
    std::string error;
    // The # lines declare the defaults, state and keywords, and #vertex and #fragment open the two
    // GLSL sections. The text starts right after the opening bracket, so the first directive is on
    // the first line.
    auto s = eng::Shader::Parse(R"(#property color _Tint 1 0.5 0 1
#property float _Speed 2
#state blend additive cull off zwrite off queue 3100
#keywords TEXTURE FOG
#vertex
void main() { gl_Position = vec4(0.0); }
#fragment
out vec4 c;
void main() { c = vec4(1.0); }
)",
                                "Glow", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->DefaultState().blend, eng::BlendMode::Additive);
    EXPECT_EQ(s->DefaultState().cull, eng::CullMode::Off);
    EXPECT_FALSE(s->DefaultState().zWrite);
    EXPECT_EQ(s->DefaultState().queue, 3100);
    EXPECT_EQ(s->Keywords(), eng::ShaderKeyword::Texture | eng::ShaderKeyword::Fog);
    // Defaults of both kinds sit in a four-part value: a colour fills all of it, so y is the green
    // 0.5, and a float uses x alone.
    EXPECT_FLOAT_EQ(s->Defaults().Find("_Tint")->value.y, 0.5f);
    EXPECT_FLOAT_EQ(s->Defaults().Find("_Speed")->value.x, 2.0f);

    // A shader needs both sections; with only #vertex the parse gives null and the error names the
    // absent one.
    EXPECT_FALSE(eng::Shader::Parse("#vertex\nvoid main() {}\n", "Half", error));
    EXPECT_NE(error.find("#fragment"), std::string::npos);
    // An unknown keyword is refused rather than skipped, even though both sections are present.
    EXPECT_FALSE(eng::Shader::Parse("#keywords SHINY\n#vertex\n#fragment\n", "K", error));
    EXPECT_NE(error.find("unknown keyword 'SHINY'"), std::string::npos);
}

TEST_F(RenderFixture, ParticlesEmitByRateUpToTheCapAndReplayTheSameFromASeed) {
    Boot(false);
    auto* ps = eng::GameObject::Create("Rain")->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::ParticleShape::Box;
    ps->boxSize = {10, 1, 10};
    // Ten seconds is longer than the steps below run, so no particle dies and the count depends on
    // emission and the cap alone.
    ps->startLifetime = {10, 10};
    ps->SetEmissionRate(100);
    ps->SetMaxParticles(150);
    ps->seed = 42;
    ps->Awake();
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    Step(30);                      // half a second
    // 100 a second for 30 frames of 1/60 s is 50; the slack of 2 allows for rounding at frame
    // edges.
    EXPECT_NEAR(ps->particleCount(), 50, 2);
    // 2.5 seconds in all would emit 250, so the cap of 150 decides the count.
    Step(120);
    EXPECT_EQ(ps->particleCount(), 150);

    // Simulate with restart runs one second from an empty start and leaves the system paused, so
    // the particles hold still while they are copied.
    ps->Simulate(1.0f, true);
    EXPECT_TRUE(ps->isPaused());
    std::vector<eng::Particle> first = ps->Particles();
    ps->Awake();  // reseed
    // The same seed and the same simulated second must give the same positions, compared exactly
    // and in order.
    ps->Simulate(1.0f, true);
    ASSERT_EQ(ps->Particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps->Particles()[i].position, first[i].position);

    ps->Play();
    // Passing true also removes the live particles, hence the count of zero at once.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    // Without loop a system stops emitting at its duration and stops once its particles died.
    ps->looping = false;
    ps->duration = 0.5f;
    ps->startLifetime = {0.2f, 0.2f};
    ps->Play();
    // Emission ends at 0.5 s and the last particle dies by about 0.7 s, so one second of frames is
    // enough for both.
    Step(60);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderFixture, TemplatesBuildEveryRenderComponentByName) {
    Boot(false);
    // One node with seven components, each found by its type name. Enum values are given as names,
    // and the lower-case "spot" is accepted for Spot.
    nlohmann::json node = nlohmann::json::parse(R"({
        "name": "Rig",
        "components": [
            {"type": "Camera", "fieldOfView": 70, "farClipPlane": 200, "clearFlags": "SolidColor", "backgroundColor": "#336699"},
            {"type": "Light", "lightType": "spot", "intensity": 4.6, "spotAngle": 65, "range": 60},
            {"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 2, 3]}, "material": "Unlit",
             "properties": {"_Color": "#FF0000", "_EmissionColor": [0.2, 0.2, 0.2]}},
            {"type": "ParticleSystem", "shape": "Box", "renderMode": "Stretched", "simulationSpace": "World", "emissionRate": 50, "maxParticles": 300},
            {"type": "LensFlare", "scale": 150, "brightness": 0.5, "ghostCount": 3},
            {"type": "WorldBend", "horizontalSize": 0.5, "verticalSize": -0.2},
            {"type": "RenderEnvironment", "fog": true, "fogColor": "#FFEEDD", "fogStart": 30, "fogEnd": 200}
        ]})");
    std::string error;
    // Fields are applied while the node is built, so the checks below need no frame in between.
    eng::GameObject* g = eng::InstantiateNode(node, "test", nullptr, &error);
    ASSERT_TRUE(g) << error;
    auto* cam = g->GetComponent<eng::Camera>();
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 70.0f);
    EXPECT_EQ(cam->clearFlags(), eng::CameraClear::SolidColor);
    auto* light = g->GetComponent<eng::Light>();
    EXPECT_EQ(light->type(), eng::LightType::Spot);
    EXPECT_FLOAT_EQ(light->range(), 60.0f);
    auto* r = g->GetComponent<eng::MeshRenderer>();
    ASSERT_TRUE(r->mesh());
    EXPECT_EQ(r->mesh()->TriangleCount(), 12u);
    EXPECT_EQ(r->sharedMaterial()->shader()->name(), "Unlit");
    // The node overrides only _Color and _EmissionColor, and both can be carried in a batch.
    EXPECT_TRUE(r->OverridesBatchable());
    auto* ps = g->GetComponent<eng::ParticleSystem>();
    EXPECT_EQ(ps->renderMode, eng::ParticleRenderMode::Stretched);
    EXPECT_EQ(ps->maxParticles(), 300);
    EXPECT_FLOAT_EQ(g->GetComponent<eng::LensFlare>()->scale(), 150.0f);
    EXPECT_EQ(eng::WorldBend::Active(), g->GetComponent<eng::WorldBend>());
    // The environment component writes its fog into the global RenderSettings, so the values are
    // read there and not from the component.
    EXPECT_TRUE(eng::RenderSettings::fog());
    EXPECT_FLOAT_EQ(eng::RenderSettings::fogEndDistance(), 200.0f);

    // The same inline mesh description gives the same mesh, so such renderers batch.
    eng::GameObject* twin = eng::InstantiateNode(node, "test", nullptr, &error);
    ASSERT_TRUE(twin);
    // The pointers are compared, not the contents: sharing one mesh object is what matters here.
    EXPECT_EQ(twin->GetComponent<eng::MeshRenderer>()->mesh(), r->mesh());

    // Each pair is a node and a part of the error it must give. A bad enum name lists the valid
    // ones, a bad inline mesh passes on the builder's message, and a number outside an enum is
    // refused.
    const char* bad[][2] = {
        {R"({"name": "X", "components": [{"type": "Light", "lightType": "Laser"}]})", "Directional, Spot, Point"},
        {R"({"name": "X", "components": [{"type": "MeshRenderer", "mesh": {"shape": "blob"}}]})", "unknown shape 'blob'"},
        {R"({"name": "X", "components": [{"type": "Camera", "clearFlags": 9}]})", "out of range"},
    };
    for (auto& b : bad) {
        error.clear();
        EXPECT_FALSE(eng::InstantiateNode(nlohmann::json::parse(b[0]), "bad.json", nullptr, &error)) << b[0];
        EXPECT_NE(error.find(b[1]), std::string::npos) << error;
    }

    // A missing asset loads nothing but keeps the object, with a line naming it.
    error.clear();
    // Asset names differ from inline descriptions: a bad description fails the node, while an
    // unknown name leaves the mesh null and falls back to the default material.
    eng::GameObject* missing = eng::InstantiateNode(
        nlohmann::json::parse(R"({"name": "M", "components": [{"type": "MeshRenderer", "mesh": "meshes/none", "material": "materials/none"}]})"),
        "m.json", nullptr, &error);
    ASSERT_TRUE(missing) << error;
    EXPECT_FALSE(missing->GetComponent<eng::MeshRenderer>()->mesh());
    EXPECT_EQ(missing->GetComponent<eng::MeshRenderer>()->sharedMaterial(), eng::Material::Default());
    EXPECT_TRUE(logs.Contains("mesh 'meshes/none' not found"));
    EXPECT_TRUE(logs.Contains("material 'materials/none' not found; drawing with the plain material"));
}

TEST_F(RenderFixture, NullRendererCountsAndCannotBeRead) {
    Boot(false);
    ASSERT_TRUE(render->IsNull());
    auto* g = eng::GameObject::Create("Box");
    auto* r = g->AddComponent<eng::MeshRenderer>();
    r->SetMesh(eng::MeshBuilder().Box({0, 0, 0}, {1, 1, 1}).Build());
    g->AddComponent<eng::ParticleSystem>()->Emit(10);
    Step();
    // Objects are counted per drawing component, not per GameObject: the mesh and the particle
    // system on the one box make two.
    EXPECT_EQ(render->renderer().Stats().objects, 2);
    EXPECT_EQ(render->renderer().Stats().particles, 10);
    // Deactivating the object takes both of its components out of the next frame's count.
    g->SetActive(false);
    Step();
    EXPECT_EQ(render->renderer().Stats().objects, 0);
    eng::FramePixels px;
    // There is no image to hand out, so ReadPixels returns false and says why in the log.
    EXPECT_FALSE(render->renderer().ReadPixels(px));
    EXPECT_TRUE(logs.Contains("headless renderer draws nothing"));
}

TEST_F(RenderFixture, SlotOverridesLayOverTheRendererOnesForTheirSubmeshOnly) {
    Boot(false);
    auto* r = eng::GameObject::Create("Bike")->AddComponent<eng::MeshRenderer>();
    r->SetPropertyColor("_Color", {1, 0, 0});
    r->SetPropertyFloat("_Glow", 2);
    r->SetSlotPropertyColor(1, "_Color", {0, 0, 1});
    // Slot 0 and slots past the list see the renderer's overrides alone.
    EXPECT_EQ(&r->PropertiesFor(0), &r->Properties());
    EXPECT_EQ(&r->PropertiesFor(5), &r->Properties());
    EXPECT_EQ(r->SlotProperties(0), nullptr);
    // Slot 1 sets only _Color, so its blue replaces the renderer's red while _Glow = 2 comes
    // through from the renderer.
    const eng::MaterialProperties& one = r->PropertiesFor(1);
    EXPECT_EQ(one.Find("_Color")->value, eng::Vec4(0, 0, 1, 1));
    EXPECT_EQ(one.Find("_Glow")->value.x, 2);
    // Merged once; a later change to either side shows up.
    EXPECT_EQ(&r->PropertiesFor(1), &one);
    // Slot 1 has no _Glow of its own yet, so the renderer's new 3 must reach its merged list.
    r->SetPropertyFloat("_Glow", 3);
    EXPECT_EQ(r->PropertiesFor(1).Find("_Glow")->value.x, 3);
    // Now the slot's own 4 wins for slot 1, and slot 0 keeps the renderer's 3.
    r->SetSlotPropertyFloat(1, "_Glow", 4);
    EXPECT_EQ(r->PropertiesFor(1).Find("_Glow")->value.x, 4);
    EXPECT_EQ(r->PropertiesFor(0).Find("_Glow")->value.x, 3);
    // Batching is judged per submesh.
    r->ClearProperties();
    // Both levels are emptied, because a leftover _Glow on the renderer would make every slot
    // unbatchable.
    r->ClearSlotProperties(1);
    r->SetSlotPropertyColor(2, "_Color", {0, 1, 0});
    r->SetSlotPropertyFloat(3, "_Cutoff", 0.5f);
    // The colour in slot 2 can be batched and the _Cutoff in slot 3 cannot, and neither affects
    // the other.
    EXPECT_TRUE(r->OverridesBatchable(2));
    EXPECT_FALSE(r->OverridesBatchable(3));
    EXPECT_EQ(r->SlotProperties(1), nullptr);
    // Once cleared, slot 1 gets the renderer's own list again, although later slots still hold
    // overrides.
    EXPECT_EQ(&r->PropertiesFor(1), &r->Properties());
}

}  // namespace

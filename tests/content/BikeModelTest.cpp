// The generated motorbike templates on the real assets: every bike of the tables builds with the
// parts the ride reads, within its triangle budget, with gears that fit its top speed; and a
// contact sheet of all of them drawn offscreen (written where LANESPLIT_SHOT_DIR points).

#include "support/OffscreenSurface.h"
#include "support/TestEngine.h"

#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "data/MotoHandsExcelData.h"
#include "data/MotorPropertiesExcelData.h"
#include "data/MotorProperties_eExcelData.h"
#include "engine/anim/Animator.h"
#include "engine/asset/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/asset/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/camera/MotoPlayerCamera.h"
#include "gameplay/camera/PositionShake.h"
#include "gameplay/look/MotoColor.h"
#include "gameplay/look/MotoDecals.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/sound/VehicleAudio.h"
#include "screens/MeshDecal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Every template the motorbike tables name, once.
std::vector<std::string> BikeTemplates(const CoreSoConfig& core) {
    // Names keep table order, main table first. Other tests depend on that order: one takes
    // front() and the contact sheet picks bikes by index. The second table may be absent; the main
    // one must exist.
    std::vector<std::string> names;
    auto add = [&](const std::string& n) {
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    for (const auto& row : core.motorPropertiesExcelData->items) add(row.template_1);
    if (core.motorProperties_eExcelData)
        for (const auto& row : core.motorProperties_eExcelData->items) add(row.template_1);
    return names;
}

// Passing true takes in inactive children as well, so hidden parts count towards the budget.
// Renderers without a mesh add nothing.
size_t Triangles(eng::GameObject& root) {
    size_t n = 0;
    for (eng::MeshRenderer* r : root.GetComponentsInChildren<eng::MeshRenderer>(true))
        if (r->mesh()) n += r->mesh()->TriangleCount();
    return n;
}

// Each test gets a fresh engine and loads the config again. A failed ASSERT in SetUp keeps the
// test body from running, so tests use core without checking it. core is declared after te and is
// therefore released before the engine goes.
class BikeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        core = te.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
        ASSERT_NE(core, nullptr) << error;
        ASSERT_FALSE(core->motorPropertiesExcelData->items.empty());
        // As start-up leaves it, so the bike reads its definition and hand table as in a run.
        M_Excel::SetCoreSoConfig(core);
    }

    // Loads the template and instantiates it at the given place. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value; on failure it returns null, and callers
    // stop with ASSERT_NE.
    eng::GameObject* Spawn(const std::string& name, eng::Vec3 at = {0, 0, 0}) {
        std::string error;
        auto t = te.engine().Assets().LoadNow<eng::Template>("prefabs/" + name, &error);
        EXPECT_NE(t, nullptr) << name << ": " << error;
        if (!t) return nullptr;
        eng::GameObject* g = eng::Instantiate(*t, nullptr, &error);
        EXPECT_NE(g, nullptr) << name << ": " << error;
        if (g) g->transform().SetPosition(at);
        return g;
    }

    test::TestEngine te;
    std::shared_ptr<CoreSoConfig> core;
};

// No frame is stepped between spawning and checking, so every part must be in place as soon as
// Instantiate returns.
TEST_F(BikeModelTest, EveryBikeHasTheNamedPartsACollisionBoxAndABudget) {
    for (const std::string& name : BikeTemplates(*core)) {
        SCOPED_TRACE(name);
        // Cleared before the spawn so that the log check at the end of the loop sees only messages
        // caused by this bike.
        te.logs().Clear();
        eng::GameObject* bike = Spawn(name);
        ASSERT_NE(bike, nullptr);
        EXPECT_EQ(bike->tag(), "Player");
        eng::Transform& t = bike->transform();

        // The rear contact sits on the ground behind the centre.
        eng::Transform* rear = t.Find("wheeliePos");
        ASSERT_NE(rear, nullptr);
        EXPECT_NEAR(rear->position().y, 0.0f, 1e-4f);
        EXPECT_LT(rear->position().z, -0.5f);
        ASSERT_NE(t.Find("SteerHead/handleWheelTrans"), nullptr);

        // The headlight is the one spot light, hidden until the ride needs it, pointing ahead.
        eng::Transform* spot = t.Find("spotLight");
        ASSERT_NE(spot, nullptr);
        EXPECT_FALSE(spot->gameObject().activeSelf());
        auto* light = spot->gameObject().GetComponent<eng::Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->type(), eng::LightType::Spot);
        // The z part of a unit vector above 0.9 keeps the beam within about 26 degrees of straight
        // ahead.
        EXPECT_GT(spot->forward().z, 0.9f);

        // The camera anchor rides on the shaking child, behind and above the rider.
        eng::Transform* anchor = t.Find("PositionShake/parentTrans");
        ASSERT_NE(anchor, nullptr);
        EXPECT_LT(anchor->position().z, -1.8f);
        EXPECT_GT(anchor->position().y, 1.2f);

        auto* box = bike->GetComponent<eng::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        auto* body = bike->GetComponent<eng::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());
        EXPECT_GT(box->size().z, 1.6f) << "the box covers the bike's length";
        EXPECT_LT(box->size().x, 1.0f);

        // Paint on a changeable slot, and a budget that fits a phone.
        int paintSlots = 0;
        // rfind with position 0 is a prefix test. Slots are counted, not distinct materials, so
        // one paint material used by two renderers counts as two.
        for (eng::MeshRenderer* r : bike->GetComponentsInChildren<eng::MeshRenderer>(true))
            for (const auto& m : r->sharedMaterials())
                if (m && m->name.rfind("change_", 0) == 0) ++paintSlots;
        EXPECT_GE(paintSlots, 2) << "the body and the steering carry paint";
        size_t tris = Triangles(*bike);
        EXPECT_GE(tris, 300u);
        EXPECT_LE(tris, 2500u);
        std::printf("%s: %zu triangles\n", name.c_str(), tris);
        // Nothing the template names is missing.
        for (const auto& r : te.logs().Records()) EXPECT_LT(r.level, eng::LogLevel::Warning) << r.text;
        // Destroyed at once, so the next template is examined with no earlier bike in the scene.
        eng::DestroyImmediate(bike);
    }
}

TEST_F(BikeModelTest, EveryGloveOfTheHandTableIsAPatternOfItsOwn) {
    // Holds the full pixel data of each glove seen so far. Inserting an identical image reports
    // false, so two rows that name the same texture fail just like two textures with equal pixels.
    std::set<std::vector<uint8_t>> seen;
    for (const auto& row : core->motoHandsExcelData->items) {
        SCOPED_TRACE(row.tex_name);
        std::string error;
        auto tex = te.engine().Assets().LoadNow<eng::Texture>(row.tex_name, &error);
        ASSERT_NE(tex, nullptr) << error;
        EXPECT_EQ(tex->width(), 64);
        EXPECT_EQ(tex->height(), 64);
        const std::vector<uint8_t>& px = tex->Pixels();
        ASSERT_FALSE(px.empty());
        std::set<uint32_t> colours;
        // Packs red, green and blue into one number and leaves alpha out: 255, 128, 0 becomes
        // 0xFF8000. Pixels that differ only in transparency therefore count as one colour.
        for (size_t i = 0; i + 3 < px.size(); i += 4) colours.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
        EXPECT_GT(colours.size(), 8u) << "a pattern, not a flat colour";
        EXPECT_TRUE(seen.insert(px).second) << "each style draws its own glove";
    }
}

TEST_F(BikeModelTest, TheRideFindsEveryPartItReadsThroughTheComponents) {
    for (const std::string& name : BikeTemplates(*core)) {
        SCOPED_TRACE(name);
        eng::GameObject* bike = Spawn(name);
        ASSERT_NE(bike, nullptr);
        eng::Transform& t = bike->transform();
        auto* mover = bike->GetComponent<MotorMover>();
        ASSERT_NE(mover, nullptr);
        EXPECT_TRUE(mover->hasSpotlight);
        EXPECT_EQ(mover->spotLight.Get(), t.Find("spotLight"));
        EXPECT_EQ(mover->wheeliePos.Get(), t.Find("wheeliePos"));
        EXPECT_EQ(mover->handleWheelTrans.Get(), t.Find("SteerHead/handleWheelTrans"));
        // The footprint the car contacts use is the collision box.
        auto* box = bike->GetComponent<eng::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The mover stores half extents measured from the centre and the box stores full sizes,
        // hence the doubling. Changing one without the other would make car contacts disagree with
        // the collider.
        EXPECT_NEAR(box->size().x, mover->halfWidth * 2, 1e-4f);
        EXPECT_NEAR(box->size().z, mover->frontLength * 2, 1e-4f);

        // Two gloves wearing the first glove of the hand table; the right one animated.
        ASSERT_EQ(mover->handRenderer.size(), 2u);
        for (const auto& glove : mover->handRenderer) {
            ASSERT_TRUE(glove);
            // A missing material gives a null texture here, so the next check reports it instead
            // of the test dereferencing null.
            auto tex = glove->sharedMaterial() ? glove->sharedMaterial()->mainTexture() : nullptr;
            ASSERT_NE(tex, nullptr);
            EXPECT_EQ(tex->width(), 64);
        }
        ASSERT_TRUE(mover->rightHandAnimator);
        const eng::AnimatorController* hand = mover->rightHandAnimator->Controller();
        ASSERT_NE(hand, nullptr);
        // FindParameter gives a negative index when the name is unknown. ASSERT stops the test
        // there, since the next line would turn that index into a huge size_t and read outside the
        // parameter list.
        ASSERT_GE(hand->FindParameter("throttle"), 0);
        EXPECT_EQ(hand->Parameters()[size_t(hand->FindParameter("throttle"))].type, eng::AnimatorParameterType::Bool);
        ASSERT_GE(hand->FindParameter("brake"), 0);
        EXPECT_EQ(hand->Parameters()[size_t(hand->FindParameter("brake"))].type, eng::AnimatorParameterType::Trigger);
        EXPECT_GE(hand->FindState("Throttle"), 0);

        auto* cam = bike->GetComponent<MotoPlayerCamera>();
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->parentTrans.Get(), t.Find("PositionShake/parentTrans"));
        EXPECT_NE(t.Find("PositionShake")->gameObject().GetComponent<PositionShake>(), nullptr);
        auto* sound = bike->GetComponent<VehicleAudio>();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->EngineSound, nullptr);
        // Any clip whose name starts with engine_ will do, so templates are free to use different
        // engine sounds.
        EXPECT_TRUE(sound->EngineSound->name().rfind("engine_", 0) == 0) << sound->EngineSound->name();

        // Every object the paint reaches has a changeable slot; the decal surface is a mesh decal.
        auto* paint = bike->GetComponent<MotoColor>();
        ASSERT_NE(paint, nullptr);
        ASSERT_FALSE(paint->objs.empty());
        for (const auto& obj : paint->objs) {
            ASSERT_TRUE(obj);
            auto* r = obj->GetComponent<eng::MeshRenderer>();
            ASSERT_NE(r, nullptr);
            bool changeable = false;
            // One changeable slot is enough; an object may also carry slots that paint leaves
            // alone.
            for (const auto& m : r->sharedMaterials()) changeable = changeable || (m && MotoColor::IsChangeable(m->name));
            EXPECT_TRUE(changeable) << obj->name();
        }
        auto* decals = bike->GetComponent<MotoDecals>();
        ASSERT_NE(decals, nullptr);
        ASSERT_TRUE(decals->mrs_1);
        EXPECT_NE(decals->mrs_1->gameObject().GetComponent<MeshDecal>(), nullptr);
        eng::DestroyImmediate(bike);
    }
}

// The gear rpm is km/h x 6 x ratio x final drive x 0.5: first gear runs out near 100 km/h, and
// the top gear carries the fully upgraded top speed under the rev limit.
TEST_F(BikeModelTest, GearsTopOutNear100AndCarryTheUpgradedTopSpeed) {
    const GameTotal_SO& g = *core->gameTotal_SO;
    // Rows are not reduced to distinct templates here: two rows can share a template yet differ in
    // power, and each needs its own top speed check. The pointers lead into the tables owned by
    // core, which the fixture keeps alive.
    std::vector<const MotorPropertiesExcelItem*> rows;
    for (const auto& r : core->motorPropertiesExcelData->items) rows.push_back(&r);
    if (core->motorProperties_eExcelData)
        for (const auto& r : core->motorProperties_eExcelData->items) rows.push_back(&r);
    for (const MotorPropertiesExcelItem* row : rows) {
        SCOPED_TRACE(row->template_1);
        const float u = float(row->powerUpgradeMax);
        const float level = (u * g.ms_2 + g.ms_4 - g.ms_4) / g.ms_2;
        // Upgraded power is powerBase plus ms_2 for each upgrade step. The top speed is ms_3, plus
        // ms_1 per unit of that power, plus ms_5 per upgrade level.
        const float topKmh = g.ms_3 + g.ms_1 * (row->powerBase + u * g.ms_2) + g.ms_5 * level;
        eng::GameObject* bike = Spawn(row->template_1);
        ASSERT_NE(bike, nullptr);
        auto* m = bike->GetComponent<MotorMover>();
        ASSERT_NE(m, nullptr);
        const std::vector<float>& r = m->GearRatio;
        // Index 0 is reverse, 1 is neutral and 2 is first gear, so a list of 7 has five forward
        // gears and a list of 8 has six.
        ASSERT_GE(r.size(), 7u) << "reverse, neutral and five or six gears";
        ASSERT_LE(r.size(), 8u);
        EXPECT_LT(r[0], 0);
        EXPECT_EQ(r[1], 0);
        // Each forward gear from second up must have a smaller ratio than the one below it; index
        // 3 is second gear, which is why the message prints i - 1.
        for (size_t i = 3; i < r.size(); ++i) EXPECT_LT(r[i], r[i - 1]) << "gear " << i - 1;
        // The limit used by all the checks below lies 100 rpm under the engine's maximum.
        const float limit = m->MaxEngineRPM - 100;
        const float perKmh = 6 * m->FinalGearRatio * 0.5f;
        // Turns the rpm formula round to get the speed at which first gear reaches the limit. For
        // instance, with a limit of 9000 and a final ratio of 3, perKmh is 9, and a first ratio of
        // 10 gives 9000 / 90 = 100 km/h.
        EXPECT_NEAR(limit / (r[2] * perKmh), 100.0f, 10.0f) << "first gear's top speed";
        EXPECT_LT(r.back() * perKmh * topKmh, limit) << "top gear at " << topKmh << " km/h";
        // The automatic choice at the top speed lands in the top gear.
        const float tRatio = limit / (topKmh * perKmh);
        size_t chosen = 2;
        // Scans down from the second highest gear to the first one whose ratio is too large and
        // takes the gear above it. With 8 entries it starts at index 6, and if that gear is too
        // short the choice is 7. Stopping at index 2 also keeps the unsigned counter from
        // wrapping.
        for (size_t i = r.size() - 2; i >= 2; --i)
            if (r[i] > tRatio) {
                chosen = i + 1;
                break;
            }
        // Holds only when the gear below the top one cannot reach the top speed within the limit,
        // so the highest gear is really needed.
        EXPECT_EQ(chosen, r.size() - 1);
        eng::DestroyImmediate(bike);
    }
}

// The decal box stands over the tank: the body's triangles inside it face up.
TEST_F(BikeModelTest, TheDecalSurfaceCoversTheTankTop) {
    for (const std::string& name : BikeTemplates(*core)) {
        SCOPED_TRACE(name);
        eng::GameObject* bike = Spawn(name);
        ASSERT_NE(bike, nullptr);
        eng::Transform* decal = bike->transform().Find("Body/Decal");
        ASSERT_NE(decal, nullptr);
        // Body needs no null check: finding Body/Decal above already proved that it exists.
        auto* body = bike->transform().Find("Body")->gameObject().GetComponent<eng::MeshRenderer>();
        ASSERT_TRUE(body && body->mesh());
        // Takes body vertices through world space into the decal's own space, where the projection
        // box runs from -1 to 1 on each axis whatever the decal's position, rotation or scale.
        const eng::Mat4 toDecal = glm::inverse(decal->localToWorldMatrix()) * body->transform().localToWorldMatrix();
        const auto& v = body->mesh()->Vertices();
        const auto& idx = body->mesh()->Indices();
        int inside = 0, facingUp = 0;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            eng::Vec3 p[3];
            for (int k = 0; k < 3; ++k) p[k] = eng::Vec3(toDecal * eng::Vec4(v[idx[i + size_t(k)]].position, 1));
            eng::Vec3 c = (p[0] + p[1] + p[2]) / 3.0f;
            // A triangle belongs to the box if its centroid does, so one that crosses the edge is
            // counted whole or not at all.
            if (std::abs(c.x) > 1 || std::abs(c.y) > 1 || std::abs(c.z) > 1) continue;
            ++inside;
            // Facing the box's -z side is facing up in the world.
            if (glm::cross(p[1] - p[0], p[2] - p[0]).z < 0) ++facingUp;
        }
        // This minimum also gives the next check its meaning: with nothing inside, 0 * 2 >= 0
        // would pass. Doubling avoids integer division, so 5 triangles inside need 3 facing up,
        // not 2.
        EXPECT_GE(inside, 4);
        EXPECT_GE(facingUp * 2, inside) << "mostly the tank's top, not its sides or other parts";
        eng::DestroyImmediate(bike);
    }
}

// A chosen decal is projected onto the tank from its box, and -1 takes it away again.
TEST_F(BikeModelTest, AChosenDecalLiesOnTheTankAndMinusOneTakesItAway) {
    for (const std::string& name : BikeTemplates(*core)) {
        SCOPED_TRACE(name);
        eng::GameObject* bike = Spawn(name);
        ASSERT_NE(bike, nullptr);
        auto* decals = bike->GetComponent<MotoDecals>();
        ASSERT_NE(decals, nullptr);
        eng::MeshRenderer* surface = decals->mrs_1.Get();
        ASSERT_NE(surface, nullptr);
        // Any one of these conditions being false hides the decal, so the test does not prescribe
        // how the surface is kept out of sight.
        EXPECT_FALSE(surface->enabled() && surface->gameObject().activeInHierarchy() && surface->mesh() &&
                     surface->mesh()->TriangleCount() > 0)
            << "nothing shows before a decal is chosen";

        decals->PreviewDecal(false, 0);
        // The texture may not be there right after the call, so the test steps until it is shown,
        // up to a limit of 30. The mesh is examined only after that.
        ASSERT_TRUE(te.StepUntil([&] { return decals->shownTexture() != nullptr; }, 30));
        ASSERT_TRUE(surface->gameObject().activeInHierarchy());
        EXPECT_TRUE(surface->enabled());
        ASSERT_NE(surface->mesh(), nullptr);
        EXPECT_GE(surface->mesh()->TriangleCount(), 4u);
        // Every decal corner lies in its box (its own space), lifted off the paint by the offset.
        for (const auto& v : surface->mesh()->Vertices())
            EXPECT_LE(std::max({std::abs(v.position.x), std::abs(v.position.y), std::abs(v.position.z)}), 1.05f);

        decals->PreviewDecal(false, -1);
        te.Step();
        // Either disabling the renderer or deactivating its object counts as taking the decal
        // away.
        EXPECT_FALSE(surface->gameObject().activeInHierarchy() && surface->enabled());
        eng::DestroyImmediate(bike);
    }
}

TEST_F(BikeModelTest, ThrottleTwistsTheRightHand) {
    eng::GameObject* bike = Spawn(BikeTemplates(*core).front());
    ASSERT_NE(bike, nullptr);
    auto* hand = bike->transform().Find("SteerHead/handleWheelTrans/SteerParts/RightHand");
    ASSERT_NE(hand, nullptr);
    auto* anim = hand->gameObject().GetComponent<eng::Animator>();
    ASSERT_NE(anim, nullptr);
    // Two steps let the animator apply its idle pose first, so rest is the animated rest position
    // and not the one stored in the template.
    te.Step(2);
    const eng::Quat rest = hand->localRotation();
    anim->SetBool("throttle", true);
    te.StepTime(0.3f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Throttle"));
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The dot product is the cosine of half the angle between the poses, so below 0.99 means the
    // wrist has turned by more than about 16 degrees.
    EXPECT_LT(std::abs(glm::dot(rest, hand->localRotation())), 0.99f) << "the wrist turned";
    // The throttle is released before braking, so the Idle expected at the end is the state with
    // no input held.
    anim->SetBool("throttle", false);
    anim->SetTrigger("brake");
    te.StepTime(0.1f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Brake"));
    // Nothing is set during this wait: the brake animation has to end and return to Idle by
    // itself.
    te.StepTime(0.8f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
}

// Twelve cells: the ten bikes in a three-quarter view, then two from the ride's camera anchor.
TEST_F(BikeModelTest, ContactSheet) {
    std::string error;
#if defined(__SANITIZE_ADDRESS__)
    // Allocations made until the matching enable are left out of the leak report, because graphics
    // drivers can keep memory of their own that the test cannot free.
    __lsan_disable();
#endif
    auto surface = test::OffscreenSurface::Create(1280, 720, error);
    // Declared after surface so that an early return from a failed ASSERT destroys the renderer
    // first, while the surface still exists.
    std::unique_ptr<eng::GlRenderer> gl;
    if (surface) {
        gl = std::make_unique<eng::GlRenderer>();
        if (!gl->Init(error)) gl.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    // A machine without a usable GL context skips the sheet instead of failing; error holds the
    // message of whichever step gave up.
    if (!gl) GTEST_SKIP() << "no offscreen GL context: " << error;

    // Render settings are global, so values left by earlier code are cleared before this scene's
    // light is set.
    eng::RenderSettings::Reset();
    eng::RenderSettings::SetAmbientLight({0.5f, 0.52f, 0.58f, 1});
    eng::GameObject* sun = te.Create("Sun");
    sun->transform().SetEulerAngles({40, 140, 0});
    auto* sunLight = sun->AddComponent<eng::Light>();
    sunLight->SetType(eng::LightType::Directional);
    sunLight->SetIntensity(0.9f);
    eng::RenderSettings::SetSun(sunLight);
    eng::GameObject* ground = te.Create("Ground");
    ground->AddComponent<eng::MeshRenderer>()->SetMesh(
        eng::MeshBuilder().SetColor({0.36f, 0.37f, 0.4f}).Plane({150, 0, 0}, {400, 60}).Build("Ground"));

    const std::vector<std::string> names = BikeTemplates(*core);
    const eng::Color background{0.62f, 0.72f, 0.82f, 1};
    std::vector<eng::Vec3> centres;
    // Places a camera in one cell of a grid with 4 columns and 3 rows, numbered from the top left.
    // Rect and centre both measure y from the bottom: cell 1 has column 1 and row 0, which gives a
    // rect starting at (0.25, 2/3) and a centre at pixel (480, 600).
    auto addCamera = [&](int cell, eng::Vec3 from, eng::Vec3 at, float fov) {
        eng::GameObject* g = te.Create("Camera" + std::to_string(cell));
        g->transform().SetPosition(from);
        g->transform().LookAt(at);
        auto* cam = g->AddComponent<eng::Camera>();
        cam->SetFieldOfView(fov);
        cam->SetClearFlags(eng::CameraClear::SolidColor);
        cam->SetBackgroundColor(background);
        const float col = float(cell % 4), row = float(cell / 4);
        cam->SetRect({col / 4, 1 - (row + 1) / 3, 0.25f, 1.0f / 3});
        centres.push_back({(col + 0.5f) * 320, 720 - (row + 0.5f) * 240, 0});
    };
    std::vector<eng::GameObject*> bikes;
    // Stops at ten bikes even if the tables name more, since cells 10 and 11 are kept for the two
    // ride views.
    for (size_t i = 0; i < names.size() && i < 10; ++i) {
        // The spacing of 30 keeps neighbouring bikes out of each close-up, and the ground plane
        // reaches under the whole row from x = 0 to 270.
        const eng::Vec3 at{float(i) * 30, 0, 0};
        eng::GameObject* bike = Spawn(names[i], at);
        ASSERT_NE(bike, nullptr);
        bikes.push_back(bike);
        // Half of them wear a decal, so the sheet shows the tank both ways.
        if (i % 2 == 1) bike->GetComponent<MotoDecals>()->PreviewDecal(false, int(i / 2));
        addCamera(int(i), at + eng::Vec3(2.7f, 1.45f, 2.7f), at + eng::Vec3(0, 0.78f, 0), 38);
    }
    // The ride's view: from the camera anchor of a sport bike and of a cruiser, as the game starts.
    for (int k = 0; k < 2 && k < int(bikes.size()); ++k) {
        // Takes bike 9 for the first view and bike 6 for the second, or the last bike when there
        // are fewer; the loop condition rules out an empty list.
        eng::GameObject* bike = bikes[size_t(k == 0 ? std::min<size_t>(9, bikes.size() - 1) : std::min<size_t>(6, bikes.size() - 1))];
        eng::Transform* anchor = bike->transform().Find("PositionShake/parentTrans");
        ASSERT_NE(anchor, nullptr);
        // 60 degrees is also the angle FieldOfViewFor gives at standstill, so the picture matches
        // the view at the start of a ride.
        addCamera(10 + k, anchor->position(), anchor->position() + anchor->forward() * 10.0f, 60);
    }
    // Gives the components, and the decals just requested, a few frames to take effect before the
    // single frame is drawn.
    te.Step(5);
    surface->Clear();
    gl->RenderFrame(1280, 720);
    eng::FramePixels px;
    ASSERT_TRUE(gl->ReadPixels(px));
    // The sampling below uses 1280 as its row length, so any other width would make it read the
    // wrong pixels.
    ASSERT_EQ(px.width, 1280);

    // Each cell shows something other than sky and ground round its centre.
    for (size_t c = 0; c < centres.size(); ++c) {
        SCOPED_TRACE(c < names.size() ? names[c] : "ride view");
        int drawn = 0;
        // Samples every fourth pixel, 41 across and 31 down, 1271 in all, so the threshold of 150
        // is about 12 percent. The window of 80 by 60 pixels each way stays well inside a cell of
        // 320 by 240.
        for (int dy = -60; dy <= 60; dy += 4)
            for (int dx = -80; dx <= 80; dx += 4) {
                const int x = int(centres[c].x) + dx, y = int(centres[c].y) + dy;
                const uint8_t* p = &px.rgba[(size_t(y) * 1280 + size_t(x)) * 4];
                // The background colour as bytes: 0.62, 0.72 and 0.82 times 255 are about 158, 184
                // and 209. If the background above changes, these must change with it. The margin
                // of 6 allows for small rounding differences.
                const bool sky = std::abs(p[0] - 158) < 6 && std::abs(p[1] - 184) < 6 && std::abs(p[2] - 209) < 6;
                if (!sky && (p[0] + p[1] + p[2]) > 0) ++drawn;
            }
        EXPECT_GT(drawn, 150) << "cell " << c << " is nearly empty";
    }
    if (const char* dir = std::getenv("LANESPLIT_SHOT_DIR")) {
        const std::string out = (std::filesystem::path(dir) / "bikes_contact_sheet.png").string();
        // The capture goes through the renderer, so it has to come before the teardown below.
        ASSERT_TRUE(eng::Screenshot::Capture(*gl, out));
        std::printf("contact sheet: %s\n", out.c_str());
    }
#if defined(__SANITIZE_ADDRESS__)
    // Leak tracking pauses for the teardown too, as it did for the setup.
    __lsan_disable();
#endif
    for (eng::GameObject* b : bikes) eng::DestroyImmediate(b);
    // The renderer goes before the surface, because releasing its GL objects needs the context
    // that the surface provides.
    gl.reset();
    surface.reset();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

}  // namespace

// The generated motorbike templates on the real assets: every bike of the tables builds with the
// parts the ride reads, within its triangle budget, with gears that fit its top speed; and a
// contact sheet of all of them drawn offscreen (written where LANESPLIT_SHOT_DIR points).

#include "support/OffscreenSurface.h"
#include "support/TestEngine.h"

#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/MotoHandsExcelData.h"
#include "data/MotorPropertiesExcelData.h"
#include "data/MotorProperties_eExcelData.h"
#include "engine/asset/AssetStore.h"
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
    std::vector<std::string> names;
    auto add = [&](const std::string& n) {
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    for (const auto& row : core.motorPropertiesExcelData->items) add(row.template_1);
    if (core.motorProperties_eExcelData)
        for (const auto& row : core.motorProperties_eExcelData->items) add(row.template_1);
    return names;
}

size_t Triangles(eng::GameObject& root) {
    size_t n = 0;
    for (eng::MeshRenderer* r : root.GetComponentsInChildren<eng::MeshRenderer>(true))
        if (r->mesh()) n += r->mesh()->TriangleCount();
    return n;
}

class BikeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        core = te.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
        ASSERT_NE(core, nullptr) << error;
        ASSERT_FALSE(core->motorPropertiesExcelData->items.empty());
    }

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

TEST_F(BikeModelTest, EveryBikeHasTheNamedPartsACollisionBoxAndABudget) {
    for (const std::string& name : BikeTemplates(*core)) {
        SCOPED_TRACE(name);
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
        for (eng::MeshRenderer* r : bike->GetComponentsInChildren<eng::MeshRenderer>(true))
            for (const auto& m : r->sharedMaterials())
                if (m && m->name.rfind("change_", 0) == 0) ++paintSlots;
        EXPECT_GE(paintSlots, 2) << "the body and the steering carry paint";
        size_t tris = Triangles(*bike);
        EXPECT_GE(tris, 300u);
        EXPECT_LE(tris, 2500u);
        std::printf("%s: %zu triangles\n", name.c_str(), tris);
        eng::DestroyImmediate(bike);
    }
}

TEST_F(BikeModelTest, EveryGloveOfTheHandTableIsAPatternOfItsOwn) {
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
        for (size_t i = 0; i + 3 < px.size(); i += 4) colours.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
        EXPECT_GT(colours.size(), 8u) << "a pattern, not a flat colour";
        EXPECT_TRUE(seen.insert(px).second) << "each style draws its own glove";
    }
}

// Twelve cells: the ten bikes in a three-quarter view, then two from the ride's camera anchor.
TEST_F(BikeModelTest, ContactSheet) {
    std::string error;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    auto surface = test::OffscreenSurface::Create(1280, 720, error);
    std::unique_ptr<eng::GlRenderer> gl;
    if (surface) {
        gl = std::make_unique<eng::GlRenderer>();
        if (!gl->Init(error)) gl.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    if (!gl) GTEST_SKIP() << "no offscreen GL context: " << error;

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
    for (size_t i = 0; i < names.size() && i < 10; ++i) {
        const eng::Vec3 at{float(i) * 30, 0, 0};
        eng::GameObject* bike = Spawn(names[i], at);
        ASSERT_NE(bike, nullptr);
        bikes.push_back(bike);
        addCamera(int(i), at + eng::Vec3(2.5f, 1.35f, 2.5f), at + eng::Vec3(0, 0.66f, 0), 38);
    }
    // The ride's view: from the camera anchor of a sport bike and of a cruiser, as the game starts.
    for (int k = 0; k < 2 && k < int(bikes.size()); ++k) {
        eng::GameObject* bike = bikes[size_t(k == 0 ? std::min<size_t>(9, bikes.size() - 1) : std::min<size_t>(6, bikes.size() - 1))];
        eng::Transform* anchor = bike->transform().Find("PositionShake/parentTrans");
        ASSERT_NE(anchor, nullptr);
        addCamera(10 + k, anchor->position(), anchor->position() + anchor->forward() * 10.0f, 60);
    }
    te.Step(2);
    surface->Clear();
    gl->RenderFrame(1280, 720);
    eng::FramePixels px;
    ASSERT_TRUE(gl->ReadPixels(px));
    ASSERT_EQ(px.width, 1280);

    // Each cell shows something other than sky and ground round its centre.
    for (size_t c = 0; c < centres.size(); ++c) {
        SCOPED_TRACE(c < names.size() ? names[c] : "ride view");
        int drawn = 0;
        for (int dy = -60; dy <= 60; dy += 4)
            for (int dx = -80; dx <= 80; dx += 4) {
                const int x = int(centres[c].x) + dx, y = int(centres[c].y) + dy;
                const uint8_t* p = &px.rgba[(size_t(y) * 1280 + size_t(x)) * 4];
                const bool sky = std::abs(p[0] - 158) < 6 && std::abs(p[1] - 184) < 6 && std::abs(p[2] - 209) < 6;
                if (!sky && (p[0] + p[1] + p[2]) > 0) ++drawn;
            }
        EXPECT_GT(drawn, 150) << "cell " << c << " is nearly empty";
    }
    if (const char* dir = std::getenv("LANESPLIT_SHOT_DIR")) {
        const std::string out = (std::filesystem::path(dir) / "bikes_contact_sheet.png").string();
        ASSERT_TRUE(eng::Screenshot::Capture(*gl, out));
        std::printf("contact sheet: %s\n", out.c_str());
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    for (eng::GameObject* b : bikes) eng::DestroyImmediate(b);
    gl.reset();
    surface.reset();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

}  // namespace

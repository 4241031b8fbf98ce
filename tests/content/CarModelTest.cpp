// The generated traffic cars: every row of the traffic-car table has a template that builds with
// the parts the traffic code looks up (named lights with their flare, ground glow, shadow,
// collider, tag and layer) and whose half sizes match the drawn body; the traffic list names
// them in table order; a damaged table stops the generator before it writes a car. An offscreen
// contact sheet of all cars by day and by night is written to $LANESPLIT_CAR_SHEET when that is
// set, for a person to look at.

#include "data/Prefabs_SO.h"
#include "data/TrafficCarExcelData.h"
#include "data/Weathers_SO.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/CarLight.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/render/RenderSystem.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Builds traffic cars from table rows, checks their parts and sizes, and then draws them. The
// fixture tests run on an engine of their own, load the table in SetUp and turn each name into a
// live car through BuildCar. The contact sheet test stands apart: it makes a window, a drawing
// engine and a render system in that order and lets them go in reverse. For each lighting it sets
// up a scene, takes a picture of the road without a car, then builds, pictures and destroys one
// car after another. Both sides share kLights: the part test looks the children up, the sheet
// switches them on and off.
constexpr const char* kLights[] = {"backlightLeftObj",  "backlightRightObj", "shortlightLeftObj",
                                   "shortlightRightObj", "signalLeftObj",     "signalRightObj"};

// Returns a value, so it can only use EXPECT: gtest's ASSERT macros need a void function. A
// failure is therefore recorded but the test goes on, and the caller must check for null before
// using the car. The car has no parent and belongs to the caller, who destroys it.
eng::GameObject* BuildCar(eng::Engine& engine, const std::string& name) {
    std::string error;
    auto t = engine.Assets().LoadNow<eng::Template>("prefabs/" + name, &error);
    EXPECT_NE(t, nullptr) << name << ": " << error;
    // EXPECT_NE does not leave the function, so without this return the next line would
    // dereference a null template.
    if (!t) return nullptr;
    eng::GameObject* car = eng::Instantiate(*t, nullptr, &error);
    EXPECT_NE(car, nullptr) << name << ": " << error;
    return car;
}

// gtest makes a new fixture for each test, so no car or asset is carried over from one test to the
// next.
class CarModelTest : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, which is why the tests use
    // table without checking it again.
    void SetUp() override {
        std::string error;
        table = engine.engine().Assets().LoadNow<TrafficCarExcelData>(TrafficCarExcelData::kAddress, &error);
        ASSERT_NE(table, nullptr) << error;
        // Pins the number of rows. Without it an empty table would let the row loops pass having
        // checked nothing. Adding a car means changing this number too.
        ASSERT_EQ(table->Count(), 20);
    }

    eng::GameObject* Build(const std::string& name) { return BuildCar(engine.engine(), name); }

    // Declared before table, so it is destroyed after it: the table pointer is let go while the
    // engine still exists.
    test::TestEngine engine;
    std::shared_ptr<TrafficCarExcelData> table;
};

// Null stands for a missing child as well as for a child without a renderer, so one assert on the
// result covers both cases.
eng::MeshRenderer* RendererOf(eng::GameObject& car, const char* child) {
    eng::Transform* t = car.transform().Find(child);
    return t ? t->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
}

// The bounds of a renderer's mesh in the car's space (children sit at the car's origin).
eng::Bounds MeshBounds(eng::MeshRenderer& r) {
    // The matrix leads to world space, which equals the car's space only while the car stands
    // unrotated at the world origin. Measure before moving the car. The mesh must not be null;
    // callers assert that first.
    return r.mesh()->LocalBounds().Transformed(r.transform().localToWorldMatrix());
}

// Names are matched exactly and anything else is expected to be 0, so a new car with another horn
// needs its own line here.
int ExpectedHorn(const std::string& name) {
    if (name == "Car_Bus") return 1;
    if (name == "Car_BoxTruck" || name == "Car_Semi") return 2;
    return 0;
}

TEST_F(CarModelTest, EveryCarBuildsWithThePartsTheTrafficCodeLooksUp) {
    for (const auto& row : table->items) {
        SCOPED_TRACE(row.namer);
        eng::GameObject* car = Build(row.namer);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->name(), row.namer);
        EXPECT_EQ(car->tag(), "TrafficCar");
        EXPECT_EQ(car->layer(), 6);

        auto* ai = car->GetComponent<AICar>();
        ASSERT_NE(ai, nullptr);
        eng::MeshRenderer* body = RendererOf(*car, "body");
        ASSERT_NE(body, nullptr);
        // Compares addresses: the reference must have resolved to the renderer of this very
        // instance, not to one that merely looks the same.
        EXPECT_EQ(ai->carMr.Get(), body) << "carMr is the paint renderer";
        EXPECT_EQ(int(ai->hornType), ExpectedHorn(row.namer));
        EXPECT_GT(ai->throttlePower, 0);
        EXPECT_NE(car->GetComponent<eng::AudioSource>(), nullptr);

        auto* box = car->GetComponent<eng::BoxCollider>();
        auto* rb = car->GetComponent<eng::Rigidbody>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(rb, nullptr);
        EXPECT_TRUE(rb->isKinematic());
        EXPECT_FALSE(box->isTrigger());

        // The half sizes are the drawn body's, and the collider wraps the same box.
        ASSERT_NE(body->mesh(), nullptr);
        eng::Bounds b = MeshBounds(*body);
        // Extents are already half sizes, so nothing is doubled here. A body 1.8 wide has
        // extents.x of 0.9, and halfWidth may then lie between 0.87 and 0.93. The centre checks
        // below make half the length count as the distance to the nose as well as to the tail.
        EXPECT_NEAR(ai->halfWidth, b.extents.x, 0.03f);
        EXPECT_NEAR(ai->frontLength, b.extents.z, 0.03f);
        EXPECT_NEAR(b.center.x, 0, 0.01f);
        EXPECT_NEAR(b.center.z, 0, 0.03f);
        EXPECT_GT(b.min().y, 0.1f) << "the body rides on its wheels";
        // The collider holds full sizes, hence the factor two: a halfWidth of 0.9 needs a box 1.8
        // wide.
        EXPECT_NEAR(box->size().x, 2 * ai->halfWidth, 1e-4f);
        EXPECT_NEAR(box->size().z, 2 * ai->frontLength, 1e-4f);
        // A box 1.5 high must have its centre at 0.75, which puts its underside at height 0.
        EXPECT_NEAR(box->center().y, box->size().y * 0.5f, 1e-4f) << "the collider stands on the road";

        // Nothing drawn sticks out far beyond the body (mirrors and tyres only).
        size_t triangles = 0;
        for (const char* part : {"body", "detail", "lamps"}) {
            eng::MeshRenderer* r = RendererOf(*car, part);
            ASSERT_NE(r, nullptr) << part;
            ASSERT_NE(r->mesh(), nullptr) << part;
            triangles += r->mesh()->TriangleCount();
            eng::Bounds pb = MeshBounds(*r);
            // The margin is added per side: with a halfWidth of 0.9 a part may reach from -1.35 to
            // 1.35.
            EXPECT_LT(pb.max().x, ai->halfWidth + 0.45f) << part;
            EXPECT_GT(pb.min().x, -ai->halfWidth - 0.45f) << part;
            EXPECT_LT(pb.max().z, ai->frontLength + 0.2f) << part;
            EXPECT_GT(pb.min().z, -ai->frontLength - 0.2f) << part;
            EXPECT_GE(pb.min().y, -0.01f) << part << " under the road";
        }
        // The sum covers body, detail and lamps; the shadow and the ground glow are not in it.
        EXPECT_GE(triangles, 300u);
        EXPECT_LE(triangles, 2200u);
        std::cout << row.namer << ": " << triangles << " triangles\n";

        // Lights: each named child's first child holds the light and its flare, placed at its lamp.
        for (const char* name : kLights) {
            eng::Transform* anchor = car->transform().Find(name);
            ASSERT_NE(anchor, nullptr) << name;
            // Must be fatal, because the next line takes child 0 without asking.
            ASSERT_GE(anchor->childCount(), 1) << name;
            eng::GameObject& first = anchor->GetChild(0)->gameObject();
            EXPECT_NE(first.GetComponent<CarLight>(), nullptr) << name;
            EXPECT_NE(first.GetComponent<eng::LensFlare>(), nullptr) << name;
            eng::Vec3 p = anchor->localPosition();
            std::string n = name;
            bool left = n.find("Left") != std::string::npos;
            // Compares two truth values, so one line covers both sides. A left light at x = 0
            // fails, since 0 is not below 0, while a right light at 0 would pass.
            EXPECT_EQ(p.x < 0, left) << name << " on its side";
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            // "shortlightLeftObj" gives 0 and is held to the nose; "signalLeftObj" gives npos, so
            // the signals are held to the tail along with the backlights.
            bool front = n.rfind("short", 0) == 0;
            if (front)
                EXPECT_GT(p.z, ai->frontLength - 0.3f) << name << " at the nose";
            else
                EXPECT_LT(p.z, -ai->frontLength + 0.3f) << name << " at the tail";
            EXPECT_GT(p.y, 0.3f) << name;
        }
        for (const char* name : {"tr_light_ground", "shadow"}) {
            eng::Transform* t = car->transform().Find(name);
            ASSERT_NE(t, nullptr) << name;
            EXPECT_NE(t->gameObject().GetComponent<eng::MeshRenderer>(), nullptr) << name;
            EXPECT_LT(t->localPosition().y, 0.1f) << name << " lies on the road";
        }
        // The loop above has asserted this child, so Find does not return null here.
        EXPECT_GT(car->transform().Find("tr_light_ground")->localPosition().z, ai->frontLength) << "the glow lies ahead";
        // Removed before the next row is built, or the cars of all rows would pile up in one
        // scene.
        eng::DestroyImmediate(car);
    }
}

TEST_F(CarModelTest, TheTrafficListNamesEveryCarInTableOrder) {
    std::string error;
    auto prefabs = engine.engine().Assets().LoadNow<Prefabs_SO>(Prefabs_SO::kTrafficCarAddress, &error);
    ASSERT_NE(prefabs, nullptr) << error;
    // Fatal, because the loop indexes templates by table row.
    ASSERT_EQ(prefabs->templates.size(), table->items.size());
    for (size_t i = 0; i < table->items.size(); ++i) {
        ASSERT_NE(prefabs->templates[i], nullptr) << i;
        // Equal pointers show two things at once: the name can be found, and it sits in the slot
        // with the row's index. Two rows with the same name would pass only if both slots held the
        // same template.
        EXPECT_EQ(prefabs->FindByName(table->items[i].namer), prefabs->templates[i]) << table->items[i].namer;
    }
}

// ---- the contact sheet --------------------------------------------------------------------------

constexpr int kCellW = 400, kCellH = 300, kColumns = 5;

// Allocations made while one lives are left out of leak reports.
struct NoLeakChecks {
#if defined(__SANITIZE_ADDRESS__)
    // Disable and enable have to come in pairs, so they are tied to a scope. Use a named local: a
    // temporary would switch the checks on again at the end of its own statement. Without
    // AddressSanitizer the struct is empty.
    NoLeakChecks() { __lsan_disable(); }
    ~NoLeakChecks() { __lsan_enable(); }
#endif
};

// Describes one sheet. The name goes into the failure trace and into the name of the picture file.
struct Lighting {
    const char* name;
    int timeOfDay;   // row of timeOfDaySetting
    bool rear;       // seen from behind (the rider's view) or from the front
    bool lights;     // flares on
};

// Builds the scene node as JSON, which the caller hands to InstantiateNode. The "sun" entry refers
// to the child by its name, so both have to change together. Mind the braces: nlohmann turns a
// list of pairs that each start with a string into an object, and the extra pair of braces keeps
// "components" an array holding one object.
nlohmann::json Environment(const Weather& w, const TimeOfDaySetting& td) {
    using nlohmann::json;
    auto hex = [](const eng::Color& c) {
        // Clamping comes first because a colour above 1 would overflow its two digits: 1.2 would
        // give 306, or 132 in hex, and break the six-digit string. 0.5 becomes 127.5, is rounded
        // to 128 and written as 80. Alpha is dropped.
        auto b = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return fmt::format("#{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b));
    };
    json env = {{"name", "Environment"},
                {"components",
                 {{{"type", "RenderEnvironment"},
                   {"ambientLight", hex(w.ambientColor)},
                   {"fog", true},
                   {"fogColor", hex(w.fogColor)},
                   {"fogStart", 60},
                   {"fogEnd", 220},
                   {"sun", "Sun"},
                   {"skybox",
                    {{"shader", "Sky"},
                     {"properties", {{"_TopColor", hex(w.diffuseColor)}, {"_HorizonColor", hex(w.fogColor)}, {"_BottomColor", hex(w.fogColor)}}}}}}}},
                {"children",
                 {{{"name", "Sun"},
                   {"transform", {{"rotation", {35, 140, 0}}}},
                   {"components",
                    {{{"type", "Light"},
                      {"lightType", "Directional"},
                      {"color", hex(td.directionalLightColor)},
                      {"intensity", td.directionalLightIntensity}}}}}}}};
    return env;
}

TEST(CarContactSheet, ByDayAndNightFromBehindAndAhead) {
    // The GL driver keeps allocations of its own for the life of the process.
    NoLeakChecks quiet;
    std::string error;
    // The screen size is static and outlives this test, so the last line sets it to 1280 by 720
    // again.
    eng::Screen::SetSize(kCellW, kCellH);
    eng::WindowConfig wc;
    wc.width = kCellW;
    wc.height = kCellH;
    wc.offscreen = true;
    std::unique_ptr<eng::Window> window = eng::Window::Create(wc, error);
    // A machine without GL skips the test instead of failing it.
    if (!window) GTEST_SKIP() << "no offscreen GL context: " << error;
    // Held by pointer so that the end of the test can choose the order of release.
    auto te = std::make_unique<test::TestEngine>(test::TestEngine::Options{.headless = false});
    auto render = std::make_unique<eng::RenderSystem>(te->engine(), window.get());
    if (render->IsNull()) GTEST_SKIP() << "GL cannot draw here";
    auto weathers = te->engine().Assets().LoadNow<Weathers_SO>(Weathers_SO::kAddress, &error);
    ASSERT_NE(weathers, nullptr) << error;
    // The night sheets read row 2, so at least three rows must exist.
    ASSERT_GE(weathers->timeOfDaySetting.size(), 3u);
    auto cars = te->engine().Assets().LoadNow<TrafficCarExcelData>(TrafficCarExcelData::kAddress, &error);
    ASSERT_NE(cars, nullptr);
    // Null when the variable is unset. The cars are still drawn and checked then; only the PNG
    // files are left out.
    const char* outDir = std::getenv("LANESPLIT_CAR_SHEET");

    const Lighting sheets[] = {{"day_rear", 0, true, false}, {"day_front", 0, false, false},
                               {"night_rear", 2, true, true}, {"night_front", 2, false, true}};
    for (const Lighting& lit : sheets) {
        SCOPED_TRACE(lit.name);
        // The row number also picks the weather list: 0 means noon, any other value night. at(0)
        // throws on an empty list where plain indexing would be undefined.
        const Weather& w = lit.timeOfDay == 0 ? weathers->NoonWathers.at(0) : weathers->NightWathers.at(0);
        const TimeOfDaySetting& td = weathers->timeOfDaySetting[size_t(lit.timeOfDay)];
        std::string e;
        eng::GameObject* env = eng::InstantiateNode(Environment(w, td), "sheet", nullptr, &e);
        ASSERT_NE(env, nullptr) << e;
        nlohmann::json road = {{"name", "Road"},
                               {"components",
                                {{{"type", "MeshRenderer"},
                                  {"mesh", {{"shape", "plane"}, {"size", {60, 0, 80}}, {"color", "#5A5C62"}}},
                                  {"material", "Lit"}}}}};
        eng::GameObject* ground = eng::InstantiateNode(road, "sheet", nullptr, &e);
        ASSERT_NE(ground, nullptr) << e;
        eng::GameObject* cam = te->Create("Main Camera");
        auto* camera = cam->AddComponent<eng::Camera>();
        camera->SetFieldOfView(34);
        camera->SetFarClipPlane(300);

        // The road alone, to tell a drawn car from the background.
        te->Step(2);
        eng::FramePixels empty;
        ASSERT_TRUE(render->renderer().ReadPixels(empty));
        // The pixel loops below use kCellW and kCellH as row length and row count, so a frame of
        // another size would be read at the wrong places.
        ASSERT_EQ(empty.width, kCellW);
        ASSERT_EQ(empty.height, kCellH);

        // Division rounded up: 20 cars give 24 / 5 = 4 rows, 21 cars would give 25 / 5 = 5.
        const int rows = (int(cars->items.size()) + kColumns - 1) / kColumns;
        eng::FramePixels sheet;
        sheet.width = kCellW * kColumns;
        sheet.height = kCellH * rows;
        // Four bytes per pixel, all zero, so cells without a car stay transparent.
        sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, 0);
        for (size_t i = 0; i < cars->items.size(); ++i) {
            const std::string& name = cars->items[i].namer;
            eng::GameObject* car = BuildCar(te->engine(), name);
            ASSERT_NE(car, nullptr) << name;
            auto* ai = car->GetComponent<AICar>();
            ASSERT_NE(ai, nullptr);
            if (eng::MeshRenderer* body = ai->carMr.Get()) body->SetPropertyColor("_Color", td.carDayColors);
            // Switches the first child of each light, which holds the light and its flare, and
            // leaves the named anchor itself alone.
            auto showLights = [&](bool on) {
                for (const char* light : kLights) car->transform().Find(light)->GetChild(0)->gameObject().SetActive(on);
                car->transform().Find("tr_light_ground")->gameObject().SetActive(on);
            };
            // The camera stays on the negative z side and the car turns instead. Its nose points
            // along positive z, so 35 degrees shows the tail and half a turn more, 215, shows the
            // nose.
            float yaw = lit.rear ? 35.0f : 215.0f;
            car->transform().SetLocalEulerAngles({0, yaw, 0});
            float len = 2 * ai->frontLength, wid = 2 * ai->halfWidth;
            // The distance grows with the car, so that a bus and a small car both fit the cell.
            // For a car 4.5 long and 1.8 wide: 0.82 * 4.5 + 0.57 * 1.8 = 4.72, times 1.25 plus 1.5
            // gives d of about 7.4, and h becomes about 3.4.
            float d = 1.25f * (0.82f * len + 0.57f * wid) + 1.5f;
            float h = 0.32f * d + 1.0f;
            cam->transform().SetLocalPosition({0, h, -d});
            // Tilts the camera down at a point 0.8 above the car's origin; the factor turns
            // radians into degrees. With d = 7.4 and h = 3.4 the pitch is about 19 degrees.
            cam->transform().SetLocalEulerAngles({std::atan2(h - 0.8f, d) * 57.29578f, 0, 0});
            // Tail lights seen from behind glow red, headlights from ahead white.
            auto glowing = [&](const eng::FramePixels& f) {
                int n = 0;
                for (size_t k = 0; k + 3 < f.rgba.size(); k += 4) {
                    const uint8_t* p = &f.rgba[k];
                    // The conditional binds last, so each side of the colon is a whole colour test
                    // that adds 0 or 1. From behind, a white pixel does not count, because its
                    // green is not below 140.
                    n += lit.rear ? p[0] > 200 && p[1] < 140 : p[0] > 220 && p[1] > 220 && p[2] > 200;
                }
                return n;
            };
            eng::FramePixels dark;
            // The same view with the lights off is the baseline, so paint or sky that already has
            // the glow colour cancels out. With 500 such pixels dark and 530 lit the difference is
            // 30, which passes the limit of 20 below.
            if (lit.lights) {
                showLights(false);
                te->Step(2);
                ASSERT_TRUE(render->renderer().ReadPixels(dark));
            }
            // Set by day as well, so the day sheets do not depend on how the template leaves its
            // lights.
            showLights(lit.lights);
            te->Step(2);
            eng::FramePixels shot;
            ASSERT_TRUE(render->renderer().ReadPixels(shot));
            ASSERT_EQ(shot.rgba.size(), empty.rgba.size());
            int changed = 0;
            // Frames are stacked from the bottom row up, so the first cars get the highest row to
            // end up at the top. With 4 rows, car 0 goes to column 0, row 3, and car 7 to column
            // 2, row 2.
            const int col = int(i) % kColumns, row = rows - 1 - int(i) / kColumns;
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x) {
                    const uint8_t* p = &shot.rgba[size_t(y * kCellW + x) * 4];
                    const uint8_t* q = &empty.rgba[size_t(y * kCellW + x) * 4];
                    // The bytes are promoted to int, so differences may be negative before abs.
                    // The comparison comes after the additions and adds 0 or 1: changes of 10, 12
                    // and 11 sum to 33 and count as one pixel.
                    changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
                    // For car 7 the cell starts at pixel row 600 and column 800, so its pixel x =
                    // 10, y = 0 lands at (600 * 2000 + 810) * 4 = 4803240.
                    uint8_t* o = &sheet.rgba[(size_t(row * kCellH + y) * size_t(sheet.width) + size_t(col * kCellW + x)) * 4];
                    o[0] = p[0], o[1] = p[1], o[2] = p[2], o[3] = 255;
                }
            EXPECT_GT(changed, kCellW * kCellH / 20) << name << " draws too little of its cell";
            if (lit.lights) {
                EXPECT_GT(glowing(shot) - glowing(dark), 20) << name << ": its light flares do not show";
            }
            // Has to go before the next car is built, or it would stand in that car's picture.
            eng::DestroyImmediate(car);
        }
        if (outDir) {
            std::string path = (std::filesystem::path(outDir) / (std::string("cars_") + lit.name + ".png")).string();
            EXPECT_TRUE(eng::Screenshot::WritePng(sheet, path, e)) << e;
            std::cout << "contact sheet: " << path << "\n";
        }
        eng::DestroyImmediate(cam);
        eng::DestroyImmediate(ground);
        eng::DestroyImmediate(env);
        te->Step();
    }
    // The render system was built on the engine and the window, so it goes first; the window goes
    // last because it carries the GL context.
    render.reset();
    te.reset();
    window.reset();
    eng::Screen::SetSize(1280, 720);
}

}  // namespace

// The generated road content through the engine's own loaders: every piece, tunnel and train the
// terrain table names (and each "_low" twin), the checkpoint gantry and the sky of every weather.
// An offscreen picture of each location is written to $LANESPLIT_ROAD_SHOTS when it is set.

#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/TerrainLotExcelData.h"
#include "data/Weathers_SO.h"
#include "engine/app/Window.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/OffscreenSurface.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using test::OutsideLeakChecks;

// Builds the road content named by the terrain table and measures what comes out. Pieces and
// Extras collect the names, Make turns a name into an object, and Measure sums up its tree as a
// Drawn, which the tests hold against fixed limits and the lane layouts. The weather test loads
// and checks skies from the same loaded config. The picture test has its own window, engine and
// render system, draws each location at noon and at night, and compares the two frames. It walks
// this array by index and uses the same index for the sun's pitch, so the order matters.
const char* const kLocations[] = {"Highway", "Desert", "City", "Winter", "Beach", "Factory", "Jurassic", "Undersea"};

class RoadModelTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use core without
    // checking it.
    void SetUp() override {
        std::string error;
        core = engine.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
        ASSERT_NE(core, nullptr) << error;
    }

    // Every distinct name of the terrain table, by kind.
    std::set<std::string> Pieces() const {
        // The set removes repeats, so a piece used by many lots is built once, and it sorts the
        // names, which also orders the printed report.
        std::set<std::string> names;
        for (const auto& lot : core->terrainLotExcelData->items) {
            // Start and end may be empty and are then left out. The inner names are taken as they
            // are.
            if (!lot.startRoadPart.empty()) names.insert(lot.startRoadPart);
            if (!lot.endRoadPartStr.empty()) names.insert(lot.endRoadPartStr);
            names.insert(lot.innerRoadsStr.begin(), lot.innerRoadsStr.end());
        }
        return names;
    }
    // One loop serves both kinds: true reads the tunnel field, false the train field. Lots without
    // one are passed over.
    std::set<std::string> Extras(bool tunnels) const {
        std::set<std::string> names;
        for (const auto& lot : core->terrainLotExcelData->items) {
            const std::string& n = tunnels ? lot.tunnelObj : lot.trainObj;
            if (!n.empty()) names.insert(n);
        }
        return names;
    }

    // Uses EXPECT because it returns a value, so a failure gives null and the caller has to check.
    // Nothing here destroys the object; it stays in the fixture's engine.
    eng::GameObject* Make(const std::string& name) {
        std::string error;
        auto t = engine.engine().Assets().LoadNow<eng::Template>("prefabs/" + name, &error);
        EXPECT_NE(t, nullptr) << name << ": " << error;
        if (!t) return nullptr;
        eng::GameObject* g = eng::Instantiate(*t, nullptr, &error);
        EXPECT_NE(g, nullptr) << name << ": " << error;
        return g;
    }

    test::TestEngine engine;
    std::shared_ptr<CoreSoConfig> core;
};

struct Extent {
    // Starts inside out, so the first point sets both ends: after Add of (2, 0, 5), lo and hi are
    // both (2, 0, 5). If nothing is added, lo stays at 1e9 and hi at -1e9, and the extent checks
    // of the tests fail instead of passing on an empty object.
    eng::Vec3 lo{1e9f}, hi{-1e9f};
    void Add(const eng::Vec3& p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
};

// Renderers under the object (its own included), with the triangles they draw.
struct Drawn {
    Extent extent;
    size_t triangles = 0;
    // Keyed by the direct child of the root that a mesh hangs under, however deep it lies; meshes
    // on the root itself go under "". Reading a name that is not there with [] gives 0.
    std::map<std::string, size_t> byChild;
    int renderers = 0;
    int lights = 0;
};

// Walks the tree depth first and adds to one shared result. The key is empty at the root, becomes
// the child's name one level down and is then passed on unchanged, so a mesh at root/Props/X
// counts under "Props".
void Collect(eng::Transform& t, const std::string& child, Drawn& out) {
    std::vector<eng::MeshRenderer*> renderers;
    t.gameObject().GetComponents(renderers);
    for (auto* r : renderers) {
        const auto& mesh = r->mesh();
        // A renderer without a mesh draws nothing and is left out of the renderer count as well.
        if (!mesh) continue;
        ++out.renderers;
        out.triangles += mesh->TriangleCount();
        out.byChild[child] += mesh->TriangleCount();
        const eng::Bounds& b = mesh->LocalBounds();
        // Each bit of i picks the high or low end of one axis: i = 5 takes hi.x, lo.y and hi.z.
        // All eight corners are needed because a rotated child can turn any of them into the
        // outermost. The points are in world space, so the object has to be measured before it is
        // moved.
        for (int i = 0; i < 8; ++i) {
            const eng::Vec3 lo = b.min(), hi = b.max();
            eng::Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            out.extent.Add(t.TransformPoint(corner));
        }
    }
    std::vector<eng::Light*> lights;
    t.gameObject().GetComponents(lights);
    out.lights += int(lights.size());
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), child.empty() ? t.GetChild(i)->gameObject().name() : child, out);
}

// Null gives the untouched start values, so the caller's limits report it without a crash.
Drawn Measure(eng::GameObject* g) {
    Drawn d;
    if (g) Collect(g->transform(), "", d);
    return d;
}

// Null for a missing root, a missing child or a collider that is not a box; the caller asserts all
// three pieces together.
eng::BoxCollider* ColliderOf(eng::GameObject* root, const std::string& child) {
    eng::Transform* t = root ? root->transform().Find(child) : nullptr;
    return t ? t->gameObject().GetComponent<eng::BoxCollider>() : nullptr;
}

// Builds each piece and its twin, holds both to the same limits for size, colliders and lanes, and
// only then compares the two with each other.
TEST_F(RoadModelTest, EveryPieceIsAHundredMetresWithRailsGroundAndAThinnerTwin) {
    const std::set<std::string> names = Pieces();
    // Checked before the loop, so a table that has lost some names cannot pass by testing fewer
    // pieces.
    ASSERT_EQ(names.size(), 64u) << "8 locations x Start, End, Road1-6";
    const GameTotal_SO& total = *core->gameTotal_SO;
    std::string report;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        eng::GameObject* full = Make(name);
        eng::GameObject* low = Make(name + "_low");
        ASSERT_TRUE(full && low);
        // The road keys its loaded pieces by object name.
        EXPECT_EQ(full->name(), name);
        EXPECT_EQ(low->name(), name + "_low");
        for (eng::GameObject* piece : {full, low}) {
            Drawn d = Measure(piece);
            // Measured from the drawn corners, so a little slack is allowed: the near end may lie
            // between -50.6 and -49.4. The colliders below have to be 100 long almost exactly.
            EXPECT_NEAR(d.extent.lo.z, -50, 0.6f);
            EXPECT_NEAR(d.extent.hi.z, 50, 0.6f);
            EXPECT_EQ(d.lights, 0) << "lamps glow; the headlight is the only spot light";
            EXPECT_LE(d.renderers, 5) << "a piece batches into few renderers";
            EXPECT_LE(d.triangles, 6000u);

            eng::BoxCollider* ground = ColliderOf(piece, "Ground");
            eng::BoxCollider* left = ColliderOf(piece, "RailLeft");
            eng::BoxCollider* right = ColliderOf(piece, "RailRight");
            ASSERT_TRUE(ground && left && right);
            EXPECT_FALSE(ground->isTrigger());
            EXPECT_EQ(ground->gameObject().layer(), 0);
            EXPECT_EQ(left->gameObject().layer(), 11);
            EXPECT_EQ(right->gameObject().layer(), 11);
            // The centre plus half the height is the top face: a box 1 high needs its centre at
            // -0.5.
            EXPECT_NEAR(ground->center().y + ground->size().y / 2, 0, 1e-4f) << "the ground collider's top is the road";
            EXPECT_NEAR(ground->size().z, 100, 1e-3f);
            EXPECT_NEAR(left->size().z, 100, 1e-3f);
            // The rail faces that look at the road: the right side of the left rail and the left
            // side of the right one. A rail centred at -8 and 0.5 wide has its inner face at
            // -7.75.
            const float innerLeft = left->center().x + left->size().x / 2;
            const float innerRight = right->center().x - right->size().x / 2;
            EXPECT_LT(innerLeft, innerRight);
            // The ground has to reach both inner faces, or there would be a gap to fall through
            // between road and rail.
            EXPECT_LE(ground->center().x - ground->size().x / 2, innerLeft);
            EXPECT_GE(ground->center().x + ground->size().x / 2, innerRight);
            // Every lane of every layout lies on the drivable surface, inside the rails and
            // within the borders the run computes from the layout.
            for (const TrafficSegment& s : total.trafficSegmentTypes) {
                // A copy, so that the oncoming lanes can be appended and held to the same limits
                // without changing the config.
                std::vector<float> lanes = s.lanes;
                lanes.insert(lanes.end(), s.oppositeLanes.begin(), s.oppositeLanes.end());
                for (float x : lanes) {
                    // A lane's x is its centre. With x = 5.25 and a width of 3.5 it covers 3.5 to
                    // 7, and that whole strip has to lie between the rails.
                    EXPECT_GT(x - s.laneWidth / 2, innerLeft) << s.segmentName << " lane " << x;
                    EXPECT_LT(x + s.laneWidth / 2, innerRight) << s.segmentName << " lane " << x;
                }
                // Outer edge of the rightmost lane plus 0.2: 5.25 + 1.75 + 0.2 = 7.2. A layout
                // without lanes uses 0, because max_element would return the end iterator, which
                // must not be dereferenced.
                const float border = lanes.empty() ? 0 : *std::max_element(lanes.begin(), lanes.end()) + s.laneWidth / 2 + 0.2f;
                EXPECT_LT(border, innerRight) << s.segmentName << ": the rider's border stays clear of the rail";
            }
        }
        Drawn f = Measure(full), l = Measure(low);
        const size_t fullProps = f.byChild["Props"], lowProps = l.byChild["Props"];
        EXPECT_GT(fullProps, 0u);
        // Integer arithmetic: with 1000 prop triangles in the full piece the twin must have fewer
        // than 750. The limit is above one half because props differ in triangle count.
        EXPECT_LT(lowProps, fullProps * 3 / 4) << "the twin keeps every other prop";
        EXPECT_EQ(l.byChild["Road"], f.byChild["Road"]) << "the twins share their road";
        report += fmt::format("{:<16} {:>5} triangles ({:>4} road, {:>4} props, {:>3} lamps); _low {:>5}\n", name, f.triangles,
                              f.byChild["Road"], f.byChild["Props"], f.byChild["Lamps"], l.triangles);
    }
    std::printf("%s", report.c_str());
}

// Merges both directions and sorts them, so only the positions count and not which way a lane
// runs. One-way lanes at -5.25, -1.75, 1.75 and 5.25 equal a two-way layout that splits the same
// four. The floats are compared exactly, so both layouts must store the same values.
TEST_F(RoadModelTest, LocationLayoutsShareOneLaneGrid) {
    std::map<std::string, std::vector<float>> grid;
    for (const TrafficSegment& s : core->gameTotal_SO->trafficSegmentTypes) {
        std::vector<float> all = s.lanes;
        all.insert(all.end(), s.oppositeLanes.begin(), s.oppositeLanes.end());
        std::sort(all.begin(), all.end());
        grid[s.segmentName] = all;
    }
    EXPECT_EQ(grid["City_OneWay"], grid["City_TwoWay"]);
    EXPECT_EQ(grid["Generic_OneWay"], grid["Generic_TwoWay"]);
}

TEST_F(RoadModelTest, TunnelsTrainsAndTheCheckpointGantry) {
    const auto tunnels = Extras(true), trains = Extras(false);
    EXPECT_EQ(tunnels.size(), 8u);
    EXPECT_EQ(trains.size(), 8u);
    for (const std::string& name : tunnels) {
        SCOPED_TRACE(name);
        // The twin is held to the same length and width limits as the full tunnel; only the full
        // one is printed.
        for (const std::string& n : {name, name + "_low"}) {
            eng::GameObject* t = Make(n);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->name(), n);
            Drawn d = Measure(t);
            // 500 m about its centre: the road tests the rider against centre +- 250.
            EXPECT_NEAR(d.extent.lo.z, -250, 2.0f);
            EXPECT_NEAR(d.extent.hi.z, 250, 2.0f);
            EXPECT_GT(d.byChild["Lamps"], 0u) << "lit inside by glowing strips";
            EXPECT_EQ(d.lights, 0);
            // The walls stand outside the rails of the pieces it covers.
            EXPECT_LT(d.extent.lo.x, -9.0f);
            EXPECT_GT(d.extent.hi.x, 9.0f);
            if (n == name) std::printf("%-16s %5zu triangles\n", n.c_str(), d.triangles);
        }
    }
    for (const std::string& name : trains) {
        SCOPED_TRACE(name);
        for (const std::string& n : {name, name + "_low"}) {
            eng::GameObject* t = Make(n);
            ASSERT_NE(t, nullptr);
            EXPECT_GT(Measure(t).triangles, 100u);
            if (n == name) std::printf("%-16s %5zu triangles\n", n.c_str(), Measure(t).triangles);
        }
    }
    // Named by hand because it is not among the names Pieces and Extras collect.
    eng::GameObject* end = Make("END");
    ASSERT_NE(end, nullptr);
    // Fatal, since the next step takes child 0. The banner has to stay the first child, whatever
    // else is added to the gantry.
    ASSERT_GT(end->transform().childCount(), 0);
    // The run recolours the first child's renderer "_Color" white on the last checkpoint.
    auto* banner = end->transform().GetChild(0)->gameObject().GetComponent<eng::MeshRenderer>();
    ASSERT_NE(banner, nullptr);
    ASSERT_FALSE(banner->sharedMaterials().empty());
    eng::Color tint = banner->sharedMaterials()[0]->GetColor("_Color");
    // White has a smallest channel of 1 and fails. One channel below 0.9 is enough, so a yellow of
    // (1, 0.8, 0) passes.
    EXPECT_LT(std::min({tint.r, tint.g, tint.b}), 0.9f) << "the other checkpoints differ from the white last one";
    Drawn d = Measure(end);
    std::printf("%-16s %5zu triangles\n", "END", d.triangles);
    EXPECT_LT(d.extent.lo.x, -7.2f) << "the gantry spans the road";
    EXPECT_GT(d.extent.hi.x, 7.2f);
    EXPECT_GT(d.extent.hi.y, 6.0f);
}

// Weighs the channels by how bright they look: pure green gives 0.7152, pure blue 0.0722. The
// picture helpers below use other weights and a 0 to 255 scale, so their numbers cannot be
// compared with these.
float Luma(const eng::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST_F(RoadModelTest, EveryWeatherHasItsSkyAndNightsAreDark) {
    const Weathers_SO& w = *core->weathers_SO;
    // The position in this array is the hour tested below: 0 noon, 1 evening, 2 night. Evening
    // skies have to load and use the right shader but have no brightness limit.
    const std::vector<Weather>* hours[] = {&w.NoonWathers, &w.EveningWathers, &w.NightWathers};
    for (int hour = 0; hour < 3; ++hour) {
        ASSERT_FALSE(hours[hour]->empty());
        for (const Weather& x : *hours[hour]) {
            SCOPED_TRACE(x.skyboxName);
            std::string error;
            auto sky = engine.engine().Assets().LoadNow<eng::Material>("Skybox/" + x.skyboxName, &error);
            ASSERT_NE(sky, nullptr) << error;
            ASSERT_NE(sky->shader(), nullptr);
            EXPECT_EQ(sky->shader()->name(), "Sky");
            float top = Luma(sky->GetColor("_TopColor"));
            if (hour == 0) {
                EXPECT_GT(top, 0.25f);
            } else if (hour == 2) {
                EXPECT_LT(top, 0.05f) << "a night sky is dark";
            }
        }
    }
    // Runs after all the skies are loaded, so it also catches trouble that the engine only logs
    // and does not return as an error.
    for (const auto& record : engine.logs().Records()) EXPECT_LT(record.level, eng::LogLevel::Warning) << record.text;
}

// --- pictures ---------------------------------------------------------------------------------


double Spread(const eng::FramePixels& f) {
    double sum = 0, sq = 0;
    const size_t n = f.rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        double y = 0.299 * f.rgba[i * 4] + 0.587 * f.rgba[i * 4 + 1] + 0.114 * f.rgba[i * 4 + 2];
        sum += y;
        sq += y * y;
    }
    double mean = sum / double(std::max<size_t>(n, 1));
    return std::sqrt(std::max(sq / double(std::max<size_t>(n, 1)) - mean * mean, 0.0));
}

// Uses the same weights as Spread; an empty frame gives 0.
double MeanLuma(const eng::FramePixels& f) {
    double sum = 0;
    const size_t n = f.rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) sum += 0.299 * f.rgba[i * 4] + 0.587 * f.rgba[i * 4 + 1] + 0.114 * f.rgba[i * 4 + 2];
    return sum / double(std::max<size_t>(n, 1));
}

// A few pieces of each location in a row, seen from a rider's height at noon and at night.
TEST(RoadPictureTest, EachLocationReadsAtNoonAndAtNight) {
    const int w = 640, h = 360;
    std::unique_ptr<eng::Window> window;
    std::string error;
    // The lambda hands its result out through the captured window, which is why window and error
    // are declared before it.
    OutsideLeakChecks([&] {
        eng::WindowConfig wc;
        wc.offscreen = true;
        wc.width = w;
        wc.height = h;
        window = eng::Window::Create(wc, error);
    });
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
    const char* dir = std::getenv("LANESPLIT_ROAD_SHOTS");
    const char* only = std::getenv("LANESPLIT_ROAD_SHOT_PIECES");  // e.g. "Road4,Road5" or "Road1,Tunnel" to look at others
    {
        // The engine lives inside this inner block, so it is gone before the window is released
        // further down.
        test::TestEngine te{{.headless = false}};
        std::unique_ptr<eng::RenderSystem> render;
        OutsideLeakChecks([&] { render = std::make_unique<eng::RenderSystem>(te.engine(), window.get()); });
        ASSERT_FALSE(render->IsNull());
        const GameTotal_SO* total = nullptr;
        auto core = te.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
        ASSERT_NE(core, nullptr) << error;
        // A borrowed pointer: it stays valid because core holds the config until the end of the
        // block.
        total = core->gameTotal_SO.get();
        const Weathers_SO& weathers = *core->weathers_SO;

        // The order gives the places along the road: End is centred at -100, Road3 at 0, Start at
        // 100 and Road2 at 200. The camera at z = -40 therefore stands on the second entry.
        std::vector<std::string> kinds = {"End", "Road3", "Start", "Road2"};
        if (only) {
            // End stays in front, so the first piece asked for takes the place at the origin,
            // under the camera.
            kinds = {"End"};
            for (std::string s = only; !s.empty();) {
                auto cut = s.find(',');
                kinds.push_back(s.substr(0, cut));
                // Without the npos case, cut + 1 would wrap round to 0 and the last name would be
                // split off forever. "Road1,Tunnel" gives "Road1", then "Tunnel", then an empty
                // string that ends the loop.
                s = cut == std::string::npos ? "" : s.substr(cut + 1);
            }
        }
        for (int loc = 0; loc < 8; ++loc) {
            SCOPED_TRACE(kLocations[loc]);
            std::vector<eng::GameObject*> made;
            for (size_t i = 0; i < kinds.size(); ++i) {
                // The gantry is shared by all locations and so has no location in its name.
                const std::string address = kinds[i] == "END" ? "prefabs/END" : std::string("prefabs/") + kLocations[loc] + "_" + kinds[i];
                auto t = te.engine().Assets().LoadNow<eng::Template>(address, &error);
                ASSERT_NE(t, nullptr) << error;
                eng::GameObject* g = eng::Instantiate(*t);
                ASSERT_NE(g, nullptr);
                // A tunnel (500 m about its centre) starts where its slot's piece starts.
                const float z = -100.0f + 100.0f * float(i) + (kinds[i] == "Tunnel" ? 200.0f : 0.0f);
                g->transform().SetPosition({0, 0, z});
                made.push_back(g);
                if (kinds[i] == "Tunnel" || kinds[i] == "END") {  // the road runs on under it
                    auto under = te.engine().Assets().LoadNow<eng::Template>(std::string("prefabs/") + kLocations[loc] + "_Road1");
                    ASSERT_NE(under, nullptr);
                    made.push_back(eng::Instantiate(*under));
                    // Takes the tunnel's shift off again, so that the road piece lies in the slot
                    // itself.
                    made.back()->transform().SetPosition({0, 0, kinds[i] == "END" ? z : z - 200.0f});
                }
            }
            eng::GameObject* cam = te.Create("Main Camera");
            cam->transform().SetPosition({1.75f, 2.8f, -40});
            cam->transform().SetLocalEulerAngles({6, 0, 0});
            auto* camera = cam->AddComponent<eng::Camera>();
            camera->SetClearFlags(eng::CameraClear::Skybox);
            camera->SetFarClipPlane(200);
            eng::GameObject* sunObject = te.Create("Sun");
            // Locations beyond the end of the list get a pitch of 40 instead of a read past the
            // end.
            const float pitch = loc < int(total->directionalLight_RoatX.size()) ? total->directionalLight_RoatX[size_t(loc)] : 40;
            sunObject->transform().SetLocalEulerAngles({pitch, 150, 0});
            auto* sun = sunObject->AddComponent<eng::Light>();
            sun->SetType(eng::LightType::Directional);

            std::vector<eng::FramePixels> frames;
            // Noon and night only. The number also picks the row in timeOfDaySetting, and the
            // order makes frames[0] noon and frames[1] night.
            for (int hour : {0, 2}) {
                const Weather& weather = (hour == 0 ? weathers.NoonWathers : weathers.NightWathers).at(0);
                const TimeOfDaySetting& day = weathers.timeOfDaySetting.at(size_t(hour));
                sun->SetColor(day.directionalLightColor);
                sun->SetIntensity(day.directionalLightIntensity);
                eng::GameObject* envObject = te.Create("Environment");
                auto* env = envObject->AddComponent<eng::RenderEnvironment>();
                env->ambientLight = weather.ambientColor;
                env->fog = true;
                env->fogColor = weather.fogColor;
                env->skybox = te.engine().Assets().LoadNow<eng::Material>("Skybox/" + weather.skyboxName);
                env->sun = sun;
                // Comes last, once all the fields hold the values of this hour.
                env->Apply();
                eng::FramePixels px;
                // An ASSERT inside the lambda would leave only the lambda and not the test, so the
                // frame is checked after it.
                OutsideLeakChecks([&] {
                    te.Step(2);
                    render->renderer().ReadPixels(px);
                });
                ASSERT_EQ(px.width, w);
                // On the 0 to 255 scale of Spread. Night has the lower limit because a dark
                // picture has less contrast.
                EXPECT_GT(Spread(px), hour == 0 ? 15.0 : 5.0) << "the picture shows more than a flat colour";
                frames.push_back(std::move(px));
                // The old environment goes, followed by a step, before the next hour creates its
                // own.
                eng::Destroy(envObject);
                te.Step();
            }
            EXPECT_LT(MeanLuma(frames[1]), MeanLuma(frames[0])) << "night is darker than noon";
            if (dir) {
                // Noon above night, top row first.
                std::vector<uint8_t> out;
                // Frames hold their bottom row first while PNG wants the top row first, so the
                // rows are copied from the last to the first. Appending noon before night puts
                // noon on top.
                for (const auto& f : frames)
                    for (int y = f.height - 1; y >= 0; --y)
                        out.insert(out.end(), f.rgba.begin() + ptrdiff_t(size_t(y) * size_t(w) * 4),
                                   f.rgba.begin() + ptrdiff_t(size_t(y + 1) * size_t(w) * 4));
                std::filesystem::create_directories(dir);
                std::string path = (std::filesystem::path(dir) / (std::string(kLocations[loc]) + ".png")).string();
                // Two frames of 360 rows make 720 rows, each 640 * 4 = 2560 bytes long.
                EXPECT_TRUE(stbi_write_png(path.c_str(), w, h * 2, 4, out.data(), w * 4)) << path;
                std::printf("road picture: %s\n", path.c_str());
            }
            // Each location clears its pieces, camera and sun, so the next one is not drawn among
            // them.
            for (eng::GameObject* g : made) eng::Destroy(g);
            eng::Destroy(cam);
            eng::Destroy(sunObject);
            te.Step();
        }
        // Released by hand while the engine still exists, and inside the wrapper, which its
        // destructor at the end of the block would not be.
        OutsideLeakChecks([&] { render.reset(); });
    }
    // These settings are static and outlive the engine, so the fog and sky of the last picture
    // would otherwise reach later tests in the same process.
    eng::RenderSettings::Reset();
    // Goes last because the render system was built on this window.
    OutsideLeakChecks([&] { window.reset(); });
}

}  // namespace

/*
 * Builds a whole road scene from code when the component awakes, then moves it frame by frame. The
 * build steps hang their objects under this component's transform and leave behind three things
 * for later: the list of cars, the list of flares with their anchors, and the engine sound. Update
 * drives the cars along z and sweeps the pitch, and LateUpdate then places the flares from where
 * the cars ended up. Lanes run along z, with oncoming traffic at negative x, and both the build
 * and the motion rely on that sign.
 */
#include "engine/app/RenderTestScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace eng {

namespace {

constexpr float kLaneWidth = 3.5f;
constexpr int kLanes = 4;  // two each way
// Half of four lanes of 3.5 is 7, so the road spans x from -7 to 7.
constexpr float kRoadHalf = kLaneWidth * kLanes * 0.5f;

const Color kCarColors[] = {{0.93f, 0.23f, 0.2f}, {0.2f, 0.5f, 0.95f}, {0.98f, 0.78f, 0.18f}, {0.95f, 0.95f, 0.95f},
                            {0.25f, 0.75f, 0.45f}, {0.55f, 0.3f, 0.8f}, {0.98f, 0.5f, 0.15f}, {0.3f, 0.3f, 0.35f}};

std::shared_ptr<Material> LitMaterial(const char* name) { return std::make_shared<Material>(ShaderLibrary::Find("Lit"), name); }

// Mesh and materials are shared pointers, so many objects can show the same ones. The renderer is
// returned so that a caller can set values on it alone.
MeshRenderer* AddRenderer(GameObject& g, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> mats) {
    auto* r = g.AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterials(std::move(mats));
    return r;
}

// Centre of a lane, counted from the left: lanes 0 to 3 lie at -5.25, -1.75, 1.75 and 5.25.
float LaneX(int lane) { return -kRoadHalf + kLaneWidth * (float(lane) + 0.5f); }

}  // namespace

void RenderTestScene::Register(ComponentRegistry& registry) {
    registry.Register<RenderTestScene>("RenderTestScene")
        .Field("cars", &RenderTestScene::cars)
        .Field("lamps", &RenderTestScene::lamps)
        .Field("props", &RenderTestScene::props)
        .Field("roadLength", &RenderTestScene::roadLength)
        .Field("animate", &RenderTestScene::animate)
        .Field("sound", &RenderTestScene::sound)
        .Field("pitchLow", &RenderTestScene::pitchLow)
        .Field("pitchHigh", &RenderTestScene::pitchHigh)
        .Field("sweepSeconds", &RenderTestScene::sweepSeconds);
}

// The counts are read only here, so changing cars, props or lamps later adds and removes nothing.
// Without sound the reference stays empty and Update skips the pitch sweep.
void RenderTestScene::Awake() {
    BuildRoad();
    BuildCars();
    BuildRider();
    BuildLamps();
    if (sound) BuildSound();
}

void RenderTestScene::BuildRoad() {
    // A function static, so all instances of the scene share one material, made at the first
    // build.
    static const std::shared_ptr<Material> ground = LitMaterial("Ground");
    MeshBuilder road;
    float z0 = -30.0f, z1 = roadLength;
    // With the default length the strip runs from -30 to 320, which gives 70 cells of 5 units. A
    // length that is no multiple of 5 rounds the count down.
    int cells = int((z1 - z0) / 5.0f);
    road.SetColor({0.32f, 0.33f, 0.37f}).Plane({0, 0, (z0 + z1) * 0.5f}, {kRoadHalf * 2, z1 - z0}, 4, cells);
    // Shoulders and verges either side.
    road.SetColor({0.62f, 0.6f, 0.55f});
    // The shoulder covers 7 to 9 units from the centre and the verge below covers 9 to 69, so they
    // meet without a gap. The small height steps keep neighbouring surfaces and painted lines out
    // of one plane, where they would flicker.
    road.Plane({-kRoadHalf - 1.0f, -0.01f, (z0 + z1) * 0.5f}, {2.0f, z1 - z0}, 1, cells);
    road.Plane({kRoadHalf + 1.0f, -0.01f, (z0 + z1) * 0.5f}, {2.0f, z1 - z0}, 1, cells);
    road.SetColor({0.45f, 0.68f, 0.32f});
    road.Plane({-kRoadHalf - 32.0f, -0.05f, (z0 + z1) * 0.5f}, {60.0f, z1 - z0}, 4, cells);
    road.Plane({kRoadHalf + 32.0f, -0.05f, (z0 + z1) * 0.5f}, {60.0f, z1 - z0}, 4, cells);
    // Dashed lane lines, the solid centre pair, rails and posts.
    for (float z = z0; z < z1; z += 10.0f) {
        road.SetColor({0.95f, 0.95f, 0.92f});
        // Boundaries 1 and 3 lie at x -3.5 and 3.5; boundary 2 is the centre, which gets the
        // yellow pair instead. Each dash is 4 long in a step of 10.
        for (int lane : {1, 3}) road.Plane({-kRoadHalf + kLaneWidth * float(lane), 0.01f, z + 2.5f}, {0.15f, 4.0f});
        road.SetColor({0.98f, 0.82f, 0.2f});
        road.Plane({-0.15f, 0.01f, z + 5.0f}, {0.12f, 10.0f});
        road.Plane({0.15f, 0.01f, z + 5.0f}, {0.12f, 10.0f});
        road.SetColor({0.78f, 0.8f, 0.84f});
        for (float side : {-1.0f, 1.0f}) {
            road.Box({side * (kRoadHalf + 0.6f), 0.75f, z + 5.0f}, {0.12f, 0.3f, 10.0f});
            road.Box({side * (kRoadHalf + 0.6f), 0.4f, z}, {0.12f, 0.8f, 0.12f});
        }
    }
    GameObject* g = GameObject::Create("Road", &transform());
    AddRenderer(*g, road.Build("Road"), {ground});

    // Roadside props, one renderer each (as a game's road pieces carry them): trees, and
    // marker posts between them.
    MeshBuilder tree;
    tree.SetColor({0.45f, 0.3f, 0.2f}).Cylinder({0, 1.0f, 0}, 0.25f, 2.0f, 5);
    tree.SetColor({0.2f, 0.55f, 0.3f}).Cylinder({0, 3.6f, 0}, 1.6f, 3.6f, 6, Axis::Y, 0.0f);
    auto treeMesh = tree.Build("Tree");
    MeshBuilder marker;
    marker.SetColor({0.95f, 0.95f, 0.95f}).Box({0, 0.6f, 0}, {0.18f, 1.2f, 0.18f});
    marker.SetColor({0.95f, 0.45f, 0.1f}).Box({0, 1.0f, 0}, {0.2f, 0.16f, 0.2f});
    auto markerMesh = marker.Build("Marker");
    // Props come in pairs, one for each side: 40 props make 20 pairs, 17.5 units apart. The lower
    // bound of 1 avoids a division by zero with no props.
    float spacing = (z1 - z0) / std::max(float(props) / 2.0f, 1.0f);
    for (int i = 0; i < props; ++i) {
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        // The right side is shifted by half a spacing so that the two sides do not line up. Every
        // third pair is markers: props 4 and 5 stand at z 5 and 13.75.
        float z = z0 + spacing * float(i / 2) + (side > 0 ? spacing * 0.5f : 0.0f);
        bool isTree = (i / 2) % 3 != 2;
        // The remainder scatters trees without a random source, so each run looks the same. It
        // keeps the sign of z: at z -30 it is -1.1, which puts the tree 11.9 from the centre.
        float x = isTree ? side * (kRoadHalf + 6.0f + std::fmod(z * 0.37f, 5.0f)) : side * (kRoadHalf + 1.6f);
        GameObject* g = GameObject::Create(isTree ? "Tree" : "Marker", &transform());
        g->transform().SetLocalPosition({x, 0, z});
        AddRenderer(*g, isTree ? treeMesh : markerMesh, {ground});
    }
}

void RenderTestScene::BuildCars() {
    static const std::shared_ptr<Material> paint = LitMaterial("CarPaint");
    static const std::shared_ptr<Material> detail = LitMaterial("CarDetail");
    static const std::shared_ptr<Material> lamp = [] {
        auto m = std::make_shared<Material>(ShaderLibrary::Find("Unlit"), "CarLamp");
        return m;
    }();
    MeshBuilder body;
    // The body is white because all cars share this mesh and the paint material; each car's own
    // colour is set on its renderer.
    body.SetColor(Color::White()).RoundedBox({0, 0.75f, 0}, {1.9f, 0.8f, 4.4f}, 0.28f, 1);
    auto bodyMesh = body.Build("CarBody");

    MeshBuilder parts;
    parts.SetColor({0.55f, 0.75f, 0.9f}).RoundedBox({0, 1.45f, -0.3f}, {1.6f, 0.65f, 2.3f}, 0.25f, 1);
    parts.SetColor({0.12f, 0.12f, 0.14f});
    // Wheel centres sit at the height of their radius, 0.38, so the tyres just touch the road.
    for (float x : {-0.88f, 0.88f})
        for (float z : {-1.35f, 1.35f}) parts.Cylinder({x, 0.38f, z}, 0.38f, 0.3f, 8, Axis::X);
    auto partsMesh = parts.Build("CarParts");

    // Head lamps at the front (+z), tail lamps at the back; one mesh, coloured per vertex.
    MeshBuilder lights;
    lights.SetColor({1.0f, 0.95f, 0.75f});
    // The quads stand 0.01 outside the body, whose ends are at 2.2 and -2.2, so they are not
    // hidden in it. Front and back list their corners in opposite order to face opposite ways.
    for (float x : {-0.62f, 0.62f})
        lights.Quad({x + 0.21f, 0.77f, 2.21f}, {x - 0.21f, 0.77f, 2.21f}, {x - 0.21f, 0.93f, 2.21f}, {x + 0.21f, 0.93f, 2.21f});
    lights.SetColor({1.0f, 0.12f, 0.1f});
    for (float x : {-0.68f, 0.68f})
        lights.Quad({x - 0.18f, 0.83f, -2.21f}, {x + 0.18f, 0.83f, -2.21f}, {x + 0.18f, 0.97f, -2.21f}, {x - 0.18f, 0.97f, -2.21f});
    auto lightMesh = lights.Build("CarLamps");

    for (int i = 0; i < cars; ++i) {
        int lane = i % kLanes;
        bool oncoming = lane < kLanes / 2;
        // Rows are 24 apart and lanes are staggered by 7: car 5 is in lane 1 of row 1, at 14 + 24
        // + 7 = 45. The remainder brings far rows back: car 48 would be at 302 and starts at 2.
        float z = 14.0f + float(i / kLanes) * 24.0f + float(lane) * 7.0f;
        z = std::fmod(z, roadLength - 20.0f);
        GameObject* car = GameObject::Create("Car" + std::to_string(i), &transform());
        car->transform().SetLocalPosition({LaneX(lane), 0, z});
        if (oncoming) car->transform().SetLocalEulerAngles({0, 180, 0});
        AddRenderer(*car, bodyMesh, {paint})->SetPropertyColor("_Color", kCarColors[i % 8]);
        AddRenderer(*GameObject::Create("Parts", &car->transform()), partsMesh, {detail});
        AddRenderer(*GameObject::Create("Lamps", &car->transform()), lightMesh, {lamp});
        // Own lanes get 14, 16 or 18, oncoming ones 22. The list keeps plain pointers, so the cars
        // must live as long as this component updates.
        traffic.push_back({&car->transform(), oncoming ? 22.0f : 14.0f + float(i % 3) * 2.0f});

        // The nearest cars ahead get tail-light flares riding the bend.
        if (!oncoming && i < 8) {
            // With four lanes this picks cars 2, 3, 6 and 7, so at most eight flares. The anchor
            // rides with the car, while the flare hangs under the scene and is moved by
            // LateUpdate.
            for (float x : {-0.68f, 0.68f}) {
                GameObject* anchor = GameObject::Create("TailAnchor", &car->transform());
                anchor->transform().SetLocalPosition({x, 0.9f, -2.3f});
                GameObject* f = GameObject::Create("TailFlare", &transform());
                auto* flare = f->AddComponent<LensFlare>();
                flare->SetColor({1.0f, 0.25f, 0.18f});
                flare->SetBrightness(1.2f);
                flare->SetScale(100.0f);
                flare->depthOffset = 0.3f;
                flares.push_back({flare, &anchor->transform()});
            }
        }
    }
}

void RenderTestScene::BuildRider() {
    static const std::shared_ptr<Material> paint = LitMaterial("BikePaint");
    MeshBuilder bike;
    bike.SetColor({0.95f, 0.3f, 0.25f}).RoundedBox({0, 0.75f, 0}, {0.45f, 0.45f, 1.5f}, 0.15f, 2);
    bike.SetColor({0.1f, 0.1f, 0.12f});
    bike.Cylinder({0, 0.34f, 0.72f}, 0.34f, 0.14f, 12, Axis::X);
    bike.Cylinder({0, 0.34f, -0.72f}, 0.34f, 0.18f, 12, Axis::X);
    bike.SetColor({0.2f, 0.35f, 0.8f}).RoundedBox({0, 1.3f, -0.15f}, {0.45f, 0.7f, 0.35f}, 0.12f, 2);
    bike.SetColor({0.95f, 0.95f, 0.95f}).Sphere({0, 1.85f, -0.05f}, 0.2f, 5, 8);
    GameObject* rider = GameObject::Create("Rider", &transform());
    // The rider stands in the inner lane of its own direction, at x 1.75. It is not in the traffic
    // list, so Update never moves it.
    rider->transform().SetLocalPosition({LaneX(2), 0, 0});
    AddRenderer(*rider, bike.Build("Bike"), {paint});

    GameObject* head = GameObject::Create("Headlight", &rider->transform());
    head->transform().SetLocalPosition({0, 1.0f, 0.8f});
    head->transform().SetLocalEulerAngles({12, 0, 0});
    auto* light = head->AddComponent<Light>();
    light->SetType(LightType::Spot);
    light->SetIntensity(4.6f);
    light->SetSpotAngle(65);
    light->SetRange(60);
    light->SetColor({1.0f, 0.95f, 0.8f});
}

void RenderTestScene::BuildLamps() {
    static const std::shared_ptr<Material> metal = LitMaterial("LampPost");
    MeshBuilder post;
    post.SetColor({0.35f, 0.37f, 0.4f}).Cylinder({0, 3.5f, 0}, 0.12f, 7.0f, 6);
    post.Box({-1.2f, 7.0f, 0}, {2.4f, 0.15f, 0.2f});
    post.SetColor({1.0f, 0.9f, 0.6f}).Box({-2.2f, 6.9f, 0}, {0.6f, 0.08f, 0.3f});
    auto mesh = post.Build("LampPost");
    for (int i = 0; i < lamps; ++i) {
        GameObject* g = GameObject::Create("Lamp" + std::to_string(i), &transform());
        // Posts stand at x 8.5 and z 18, 44, 70. The arm reaches back 2.4, so the light hangs at x
        // 6.3, over the outer lane.
        g->transform().SetLocalPosition({kRoadHalf + 1.5f, 0, 18.0f + 26.0f * float(i)});
        AddRenderer(*g, mesh, {metal});
        GameObject* l = GameObject::Create("LampLight", &g->transform());
        l->transform().SetLocalPosition({-2.2f, 6.8f, 0});
        // Turns the spot from pointing along the road to vertical. Its range of 16 is well above
        // the mounting height of 6.8.
        l->transform().SetLocalEulerAngles({90, 0, 0});
        auto* light = l->AddComponent<Light>();
        light->SetType(LightType::Spot);
        light->SetSpotAngle(80);
        light->SetRange(16);
        light->SetIntensity(3.0f);
        light->SetColor({1.0f, 0.85f, 0.55f});
    }
}

void RenderTestScene::BuildSound() {
    // Half a second of a buzzy engine tone: 55 whole cycles of 110 Hz, so the loop is seamless.
    constexpr int kRate = 44100;
    constexpr int kFrames = kRate / 2;
    std::vector<int16_t> samples(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        double t = double(i) / kRate;
        double w = 2.0 * math::kPi * 110.0 * t;
        // The second and third harmonics also fit whole cycles into the half second, 110 and 165,
        // so they do not break the loop. The amplitudes add up to 0.92, and 0.92 times 26000 is
        // 23920, which stays inside 16 bits.
        double v = 0.55 * std::sin(w) + 0.25 * std::sin(2 * w + 0.3) + 0.12 * std::sin(3 * w + 0.7);
        samples[size_t(i)] = int16_t(std::lround(v * 26000.0));
    }
    auto clip = std::make_shared<AudioClip>("TestEngineLoop", std::move(samples), 1, kRate);
    auto* src = gameObject().AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->SetClip(clip);
    src->SetLoop(true);
    src->SetVolume(0.8f);
    src->SetPitch(pitchLow);
    src->Play();
    engineSound = src;
}

void RenderTestScene::Update() {
    float dt = Time::DeltaTime();
    // The clock runs even when animate is off, so the pitch still sweeps over a still scene.
    clock += dt;
    if (animate)
        for (Car& c : traffic) {
            Vec3 p = c.root->localPosition();
            // Direction is read back from the lane's side rather than stored, so a car must never
            // cross x 0.
            bool oncoming = p.x < 0;
            p.z += (oncoming ? -c.speed : c.speed) * dt * 0.25f;
            // Cars live between 5 and 310 by default and wrap by 300. The shift is shorter than
            // the band, so a wrapped car lands inside it: 310.5 becomes 10.5, and 4.9 becomes
            // 304.9.
            if (p.z > roadLength - 10.0f) p.z -= roadLength - 20.0f;
            if (p.z < 5.0f) p.z += roadLength - 20.0f;
            c.root->SetLocalPosition(p);
        }
    if (AudioSource* s = engineSound.Get()) {
        // A triangle wave: with 2 seconds, clock 0.5 and clock 1.5 both give 0.5 and so a pitch of
        // 1.1. The floor of 0.1 guards the division against a zero or negative sweep time.
        float phase = std::fmod(clock / std::max(sweepSeconds, 0.1f), 1.0f);
        float up = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
        s->SetPitch(pitchLow + (pitchHigh - pitchLow) * up);
    }
}

// Runs after Update has moved the cars; done earlier, the flares would trail by a frame. A flare
// that is gone is skipped, and without an active bend the anchor's plain position is used.
void RenderTestScene::LateUpdate() {
    // Flares are screen sprites: they go where the bent road draws their lamp.
    WorldBend* bend = WorldBend::Active();
    for (FlareAnchor& f : flares) {
        LensFlare* flare = f.flare.Get();
        if (!flare) continue;
        Vec3 p = f.anchor->position();
        flare->transform().SetPosition(bend ? bend->BentPosition(p) : p);
    }
}

}  // namespace eng

// motosnap: photographs each motorbike of the motorbike table from its built template, side on,
// into the motorbike atlas the garage tiles show (a build step after the models and the UI kit).
//   motosnap --out GENERATED_ASSETS
// Each picture is named by the bike's template_2. Without an offscreen GL context (a machine
// without a display driver) the UI kit's drawn atlas stays and the tool says so; a bike whose
// template does not build stops it with one line naming the bike.

#include "core/SingletonRegistry.h"
#include "data/MotorPropertiesExcelData.h"
#include "engine/app/EngineModules.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/GameRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The cell of one bike in the atlas, as the UI kit lays it out.
constexpr int kCellW = 320, kCellH = 200, kColumns = 4;
// The background the bikes are shot against, keyed out afterwards.
constexpr uint8_t kKey[3] = {255, 0, 255};

bool IsKey(const uint8_t* p) { return std::abs(p[0] - kKey[0]) + std::abs(p[1] - kKey[1]) + std::abs(p[2] - kKey[2]) < 24; }

struct Bike {
    std::string picture;
    std::string address;
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
    if (out.empty()) {
        fmt::print(stderr, "usage: motosnap --out GENERATED_ASSETS\n");
        return 2;
    }
    eng::Log::SetConsoleEnabled(false);
    eng::WindowConfig wc;
    wc.offscreen = true;
    wc.vsync = false;
    wc.width = kCellW;
    wc.height = kCellH;
    std::string error;
    std::unique_ptr<eng::Window> window = eng::Window::Create(wc, error);
    if (!window) {
        fmt::print("motosnap: no offscreen GL ({}); the drawn motorbike atlas stays\n", error);
        return 0;
    }
    eng::Screen::SetSize(kCellW, kCellH);
    eng::EngineConfig config;
    config.headless = false;
    config.extraAssetRoots = {out};
    auto engine = std::make_unique<eng::Engine>(std::move(config));
    auto render = std::make_unique<eng::RenderSystem>(*engine, window.get());
    auto audio = std::make_unique<eng::AudioSystem>(*engine, eng::AudioConfig{true, {}});
    eng::InstallEngineModules(*engine);
    game::RegisterGame(*engine);
    engine->Scenes().CreateScene("Snap");

    auto table = engine->Assets().LoadNow<MotorPropertiesExcelData>(MotorPropertiesExcelData::kAddress, &error);
    if (!table || table->items.empty()) {
        fmt::print(stderr, "motosnap: the motorbike table did not load: {}\n", error);
        return 1;
    }
    std::vector<Bike> bikes;
    for (const auto& row : table->items) bikes.push_back({row.template_2, "prefabs/" + row.template_1});

    eng::GameObject* env = eng::GameObject::Create("Environment");
    auto* look = env->AddComponent<eng::RenderEnvironment>();
    look->ambientLight = {0.55f, 0.57f, 0.62f, 1};
    look->fog = false;
    look->Apply();
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    sun->transform().SetLocalEulerAngles({35, -60, 0});
    auto* light = sun->AddComponent<eng::Light>();
    light->SetType(eng::LightType::Directional);
    light->SetIntensity(1.1f);
    eng::GameObject* camObject = eng::GameObject::Create("Main Camera");
    // Looking along -x at the bike's right side, its front (+z) to the right of the picture.
    camObject->transform().SetLocalEulerAngles({8, -90, 0});
    auto* camera = camObject->AddComponent<eng::Camera>();
    camera->SetClearFlags(eng::CameraClear::SolidColor);
    camera->SetBackgroundColor({kKey[0] / 255.0f, kKey[1] / 255.0f, kKey[2] / 255.0f, 1});
    camera->SetOrthographic(true);

    const int rows = int((bikes.size() + kColumns - 1) / kColumns);
    const int atlasW = kColumns * kCellW, atlasH = rows * kCellH;
    std::vector<uint8_t> atlas(size_t(atlasW) * size_t(atlasH) * 4, 0);
    nlohmann::ordered_json meta;
    meta["texture"] = "MotoAtlas.png";
    meta["sprites"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < bikes.size(); ++i) {
        auto t = engine->Assets().LoadNow<eng::Template>(bikes[i].address, &error);
        eng::GameObject* bike = t ? eng::Instantiate(*t) : nullptr;
        if (!bike) {
            fmt::print(stderr, "motosnap: bike {} ('{}'): {}\n", i, bikes[i].address, error);
            return 1;
        }
        // Frame the bike's box with a margin.
        eng::Vec3 lo(1e9f), hi(-1e9f);
        for (eng::MeshRenderer* r : bike->GetComponentsInChildren<eng::MeshRenderer>()) {
            const eng::Bounds b = r->worldBounds();
            lo = glm::min(lo, b.min());
            hi = glm::max(hi, b.max());
        }
        const eng::Vec3 centre = (lo + hi) * 0.5f;
        const float halfH = (hi.y - lo.y) * 0.5f, halfLen = (hi.z - lo.z) * 0.5f;
        camera->SetOrthographicSize(std::max(halfH, halfLen * float(kCellH) / float(kCellW)) * 1.08f);
        camObject->transform().SetPosition(centre + camObject->transform().rotation() * eng::Vec3(0, 0, -10));
        eng::FramePixels px;
        engine->Frame(1.0f / 60);
        engine->Frame(1.0f / 60);
        render->renderer().ReadPixels(px);
        if (px.width != kCellW || px.height != kCellH) {
            fmt::print("motosnap: the frame came back {}x{}; the drawn motorbike atlas stays\n", px.width, px.height);
            return 0;
        }
        const int cx = int(i % kColumns) * kCellW, cy = int(i / kColumns) * kCellH;
        for (int y = 0; y < kCellH; ++y)
            for (int x = 0; x < kCellW; ++x) {
                // Frames come bottom row first; the atlas is written top row first.
                const uint8_t* src = &px.rgba[(size_t(kCellH - 1 - y) * size_t(kCellW) + size_t(x)) * 4];
                uint8_t* dst = &atlas[(size_t(cy + y) * size_t(atlasW) + size_t(cx + x)) * 4];
                if (IsKey(src)) continue;
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2], dst[3] = 255;
            }
        meta["sprites"].push_back({{"name", bikes[i].picture}, {"rect", {cx, cy, kCellW, kCellH}}, {"pivot", {0.5, 0.5}}});
        eng::DestroyImmediate(bike);
    }
    std::error_code ec;
    std::filesystem::create_directories(out / "atlas", ec);
    const std::string png = (out / "atlas" / "MotoAtlas.png").string();
    if (!stbi_write_png(png.c_str(), atlasW, atlasH, 4, atlas.data(), atlasW * 4)) {
        fmt::print(stderr, "motosnap: cannot write {}\n", png);
        return 1;
    }
    std::ofstream(out / "atlas" / "MotoAtlas.json") << meta.dump(2) << "\n";
    fmt::print("motosnap: {} motorbike pictures\n", bikes.size());
    render.reset();
    audio.reset();
    engine.reset();
    SingletonRegistry::DestroyAll();
    return 0;
}

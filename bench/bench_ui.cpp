// UI frame cost: layout, geometry and batching of a 300-widget screen, and the allocations of a
// HUD-like screen whose texts change every frame (counted by a global operator new).

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"
#include "engine/reflect/ComponentRegistry.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>


namespace {

using namespace eng;

RectTransform* Place(const std::string& name, Transform& parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

struct UiBench {
    UiBench() {
        Log::SetConsoleEnabled(false);
        Screen::SetSize(1920, 1080);
        EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Engine>(std::move(config));
        RegisterUi(engine->Registry());
        engine->Scenes().CreateScene("Bench");
        canvas = RectTransform::Create("Canvas")->gameObject().AddComponent<Canvas>();
    }
    Text* AddText(Transform& parent, Vec2 pos, const std::string& s) {
        Text* t = Place("Text", parent, pos, {220, 50})->gameObject().AddComponent<Text>();
        t->SetFontSize(30);
        t->SetText(s);
        return t;
    }
    // n widgets in rows of panels: a sliced panel, a button with a label, a text.
    void Build(int widgets, int textEvery) {
        Transform& root = canvas->transform();
        for (int i = 0; i < widgets; ++i) {
            Vec2 pos{-900.0f + float(i % 12) * 155, -500.0f + float(i / 12) * 40};
            if (i % textEvery == 0) {
                texts.push_back(AddText(root, pos, "Item " + std::to_string(i)));
            } else if (i % 3 == 1) {
                Image* img = Place("Btn", root, pos, {140, 36})->gameObject().AddComponent<Image>();
                img->SetSprite("pill");
                img->SetType(ImageType::Sliced);
                img->gameObject().AddComponent<Button>();
            } else {
                Image* img = Place("Panel", root, pos, {140, 36})->gameObject().AddComponent<Image>();
                img->SetSprite("rounded");
                img->SetType(ImageType::Sliced);
                img->SetColor({0.9f, 0.9f, 1, 1});
            }
        }
    }
    std::unique_ptr<Engine> engine;
    Canvas* canvas = nullptr;
    std::vector<Text*> texts;
};

// n widgets (a third texts); one text changes per frame, so the batches are rebuilt each time.
// 300 and 1,200 widgets run side by side: the ratio of the two says whether the pass stays linear.
void BM_LayoutOneTextChanges(benchmark::State& state) {
    UiBench b;
    b.Build(int(state.range(0)), 3);
    UiSystem& ui = UiSystem::Get();
    ui.UpdateFrame();
    char buf[32];
    int frame = 0;
    for (auto _ : state) {
        auto end = fmt::format_to_n(buf, sizeof(buf), "Item {}", frame++ % 1000).out;
        b.texts[size_t(frame) % b.texts.size()]->SetText(std::string_view(buf, size_t(end - buf)));
        ui.UpdateFrame();
    }
    state.counters["drawCalls"] = ui.Stats().drawCalls;
    state.counters["vertices"] = double(ui.Stats().vertices);
}
BENCHMARK(BM_LayoutOneTextChanges)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

// The same screen resized each frame: every rectangle and text lays out again.
void BM_LayoutResize(benchmark::State& state) {
    UiBench b;
    b.Build(int(state.range(0)), 3);
    UiSystem& ui = UiSystem::Get();
    ui.UpdateFrame();
    int frame = 0;
    for (auto _ : state) {
        Screen::SetSize((frame++ & 1) ? 1920 : 2400, 1080);
        ui.UpdateFrame();
    }
}
BENCHMARK(BM_LayoutResize)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

// Nothing changes: the pass only checks.
void BM_LayoutSteady(benchmark::State& state) {
    UiBench b;
    b.Build(int(state.range(0)), 3);
    UiSystem& ui = UiSystem::Get();
    ui.UpdateFrame();
    for (auto _ : state) ui.UpdateFrame();
}
BENCHMARK(BM_LayoutSteady)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

// A HUD: 40 widgets, 10 texts (speed, distance, timer, score...) changing every frame.
void BM_HudTextsChangeAllocations(benchmark::State& state) {
    UiBench b;
    b.Build(30, 1000);
    Transform& root = b.canvas->transform();
    for (int i = 0; i < 10; ++i) b.texts.push_back(b.AddText(root, {-800.0f + 170 * float(i), 400}, "0"));
    UiSystem& ui = UiSystem::Get();
    char buf[32];
    auto frame = [&](int n) {
        for (size_t i = 0; i < b.texts.size(); ++i) {
            auto end = fmt::format_to_n(buf, sizeof(buf), "{:.1f}", double(n % 997) * 0.1 + double(i)).out;
            b.texts[i]->SetText(std::string_view(buf, size_t(end - buf)));
        }
        ui.UpdateFrame();
    };
    // Warm up: every digit's glyph is in the atlas and every buffer has grown.
    for (int n = 0; n < 2000; ++n) frame(n);
    uint64_t before = uint64_t(bench::Allocations());
    uint64_t frames = 0;
    int n = 0;
    for (auto _ : state) {
        frame(n++);
        ++frames;
    }
    state.counters["allocsPerFrame"] = double(uint64_t(bench::Allocations()) - before) / double(std::max<uint64_t>(frames, 1));
}
BENCHMARK(BM_HudTextsChangeAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

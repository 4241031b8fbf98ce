/*
 * Creates the engine's services and drives them through Frame, which takes events and outside
 * results first, then fixed steps, updates and routines, then destructions and drawing. Other
 * modules join in through AddHook, and their functions run in the order they were added to a
 * phase. Time is shared static state that Frame sets before the phases that depend on it. The
 * destructor takes objects down before the services their callbacks may use.
 */
#include "engine/core/Engine.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/SceneLoading.h"
#include "engine/asset/Template.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : assetRoot(config.assetRoot.empty() ? std::filesystem::path(LANESPLIT_ASSET_DIR) : config.assetRoot),
      headless(config.headless),
      prefs(config.prefs ? std::move(config.prefs) : Preferences::InMemory()) {
    if (g_current) Log::Error("Engine", "a second engine was created while one exists; the newest one is current");
    g_current = this;
    Time::Reset();
    Random::Global().Seed(config.seed);
    Preferences::SetCurrent(prefs.get());
    scenes = std::make_unique<SceneManager>();
    lifecycle = std::make_unique<Lifecycle>();
    routines = std::make_unique<RoutineScheduler>();
    registry = std::make_unique<ComponentRegistry>();
    assets = std::make_unique<AssetStore>(assetRoot);
    for (auto& extra : config.extraAssetRoots) assets->AddRoot(extra);
    if (config.generatedAssets) assets->AddRoot(LANESPLIT_GENERATED_ASSET_DIR);
    assets->RegisterLoader<JsonAsset>({".json"}, &JsonAsset::Load);
    assets->RegisterLoader<TextAsset>({".txt", ".json", ".csv"}, &TextAsset::Load);
    assets->RegisterLoader<Template>({".json"}, &Template::Load);
    assets->RegisterLoader<SceneAsset>({".json"}, &SceneAsset::Load);
}

Engine::~Engine() {
    // Objects go first, with their callbacks, while every service they may call still exists.
    routines->Clear();
    scenes->UnloadAllButPersistent();
    Scene& keep = scenes->Persistent();
    while (!keep.RootObjects().empty()) lifecycle->DestroyNow(*keep.RootObjects().back());
    lifecycle->FlushDestroyed();
    // Callbacks of the objects just destroyed may have started routines again.
    routines->Clear();
    SceneLoading::Reset();
    for (auto& h : hooks) h.clear();
    // Saved after the last object callbacks, so preferences they set on the way out are kept.
    if (prefs) prefs->Save();
    Preferences::SetCurrent(nullptr);
    assets.reset();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("Engine", "no engine exists");
        std::abort();
    }
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    // Ids are unique across all phases, which is why RemoveHook needs no phase and searches each
    // list.
    HookId id = nextHookId++;
    hooks[size_t(phase)].push_back({id, std::move(fn)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    for (auto& list : hooks) {
        auto it = std::find_if(list.begin(), list.end(), [&](const Hook& h) { return h.id == id; });
        if (it != list.end()) {
            // Removal while the list runs leaves a blank that the next run skips.
            it->fn = nullptr;
            return;
        }
    }
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks[size_t(phase)];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].fn) list[i].fn();
    // Blanks are erased only after the loop, so a hook that removes another does not shift the
    // indices being walked.
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

void Engine::Post(std::function<void()> fn) { posted.push_back(std::move(fn)); }

void Engine::Frame(float unscaledDt) {
    // Time stands still here, and posted functions stay queued until full frames resume.
    if (inBackground && !runInBackground) {
        // Only the events that may bring the app back.
        RunHooks(FramePhase::Poll);
        return;
    }
    if (unscaledDt < 0) unscaledDt = 0;
    ++Time::frame;
    Time::unscaledDelta = unscaledDt;
    Time::delta = unscaledDt * Time::scale;
    Time::unscaledTime += unscaledDt;
    Time::scaledTime += Time::delta;

    // 1-2: events, then the results that arrived from outside.
    RunHooks(FramePhase::Poll);
    // Swapped before running, so a function that calls Post adds to the other list: it runs next
    // frame and does not disturb this loop.
    std::swap(posted, delivering);
    for (auto& fn : delivering) fn();
    delivering.clear();
    assets->Pump();
    SceneLoading::Pump();
    RunHooks(FramePhase::Deliver);

    // 3: fixed steps for the scaled time this frame owes.
    lifecycle->RunPendingStarts();
    // The cap keeps one long frame from owing a long run of steps. With a step of 0.02, an
    // accumulated 0.05 runs two steps and leaves 0.01 for the next frame; the 1e-9 lets a sum that
    // rounding left just short of a step still count.
    fixedAccumulator += std::min(Time::delta, Time::kMaxFrameTime);
    const double step = Time::fixedDelta;
    while (fixedAccumulator + 1e-9 >= step) {
        fixedAccumulator -= step;
        Time::fixedTime += step;
        Time::inFixedStep = true;
        lifecycle->RunFixedUpdate();
        RunHooks(FramePhase::FixedStep);
        Time::inFixedStep = false;
    }

    // 4-7: Start, Update, routines and tweens, LateUpdate, then the frame's destructions.
    lifecycle->RunPendingStarts();
    lifecycle->RunUpdate();
    routines->Tick();
    RunHooks(FramePhase::AfterRoutines);
    lifecycle->RunLateUpdate();
    lifecycle->FlushDestroyed();

    // 8: draw.
    RunHooks(FramePhase::Render);
}

namespace {
// Collects the targets before calling any, because a callback may create or destroy objects. A
// component destroyed meanwhile comes back null from its Ref and is skipped, and one created
// meanwhile is not called.
template <class Fn>
void ForEachActiveComponent(SceneManager& sm, Fn&& fn) {
    std::vector<Ref<Component>> targets;
    sm.ForEachScene([&](Scene& s) {
        for (GameObject* root : s.RootObjects())
            for (Component* c : root->GetComponentsInChildren<Component>(false))
                if (c->isActiveAndEnabled()) targets.emplace_back(c);
    });
    for (auto& r : targets)
        if (Component* c = r.Get()) fn(*c);
}
}  // namespace

void Engine::SetFocus(bool focused) {
    ForEachActiveComponent(*scenes, [&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    // Set before the callbacks, so InBackground() already gives them the new state.
    inBackground = paused;
    ForEachActiveComponent(*scenes, [&](Component& c) { c.OnApplicationPause(paused); });
}

}  // namespace eng

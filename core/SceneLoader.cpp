#include "core/SceneLoader.h"

#include "core/AssetLoader.h"
#include "core/RoutineHost.h"
#include "engine/asset/SceneLoading.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

eng::RoutineHandle SceneLoader::LoadScene(std::string_view address, std::function<void()> onLoaded, eng::LoadSceneMode mode,
                                          bool activateOnLoad, std::function<void(eng::SceneLoadHandle)> onHeld) {
    return RoutineHost::Instance().StartRoutine(
        LoadSceneRoutine(std::string(address), std::move(onLoaded), mode, activateOnLoad, std::move(onHeld)));
}

eng::Routine SceneLoader::LoadSceneRoutine(std::string address, std::function<void()> onLoaded, eng::LoadSceneMode mode,
                                           bool activateOnLoad, std::function<void(eng::SceneLoadHandle)> onHeld) {
    eng::SceneLoadHandle op = AssetLoader::Instance().LoadSceneAsync(address, mode, activateOnLoad);
    if (op->Failed()) {
        eng::Log::Error("SceneLoader", "加载游戏主场景失败：{}", op->Error());
        co_return;
    }
    if (!activateOnLoad) {
        while (!op->IsDone() && !op->IsHeld()) co_await eng::NextFrame();
        if (op->IsHeld()) {
            if (onHeld) {
                onHeld(op);
            } else {
                eng::Log::Warning("SceneLoader", "'{}' was loaded held with no one to let it in; activating it", address);
                op->AllowActivation();
            }
        }
    }
    while (!op->IsDone()) co_await eng::NextFrame();
    // A load can also fail once the file is read; the scene is then missing and so is the callback.
    if (op->Failed()) {
        eng::Log::Error("SceneLoader", "加载游戏主场景失败：{}", op->Error());
        co_return;
    }
    AssetLoader::Instance().UnloadUnusedAssets();
    if (onLoaded) onLoaded();
}

void SceneLoader::LoadSceneNow(std::string_view name, std::function<void()> onLoaded) {
    if (!eng::SceneLoading::LoadNow(name, eng::LoadSceneMode::Single)) {
        eng::Log::Error("SceneLoader", "加载游戏主场景失败：{}", name);
        return;
    }
    if (onLoaded) onLoaded();
}

void SceneLoader::SwitchActiveScene(std::string_view name) {
    eng::SceneManager& scenes = eng::Engine::Current().Scenes();
    eng::Scene* next = scenes.GetSceneByName(name);
    if (!next) {
        eng::Log::Warning("SceneLoader", "no loaded scene '{}' to switch to", name);
        return;
    }
    eng::Scene* previous = scenes.ActiveScene();
    if (previous == next) return;
    scenes.SetActiveScene(next);
    if (previous) scenes.UnloadScene(previous);
}

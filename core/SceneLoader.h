#pragma once
// Scene loads by address in a routine on the routine host, so the load outlives the scenes it
// replaces. A load that fails is logged and never calls its loaded callback.

#include "core/Singleton.h"
#include "engine/asset/SceneLoading.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <string>
#include <string_view>

class SceneLoader : public Singleton<SceneLoader> {
public:
    // Once the scene is in, what nothing references any more is unloaded and onLoaded runs. With
    // activateOnLoad false, onHeld gets the handle when the scene is read and held (progress 0.9);
    // the scene goes in once the caller calls AllowActivation on it, then or later. A held load
    // without onHeld could never go in: it is let in at once, with a warning.
    eng::RoutineHandle LoadScene(std::string_view address, std::function<void()> onLoaded,
                                 eng::LoadSceneMode mode = eng::LoadSceneMode::Single, bool activateOnLoad = true,
                                 std::function<void(eng::SceneLoadHandle)> onHeld = {});
    // Blocking load by name, then onLoaded (only when the scene loaded).
    void LoadSceneNow(std::string_view name, std::function<void()> onLoaded);
    // Makes the named loaded scene the active one and unloads the one that was active.
    void SwitchActiveScene(std::string_view name);

private:
    friend class Singleton<SceneLoader>;
    SceneLoader() = default;

    static eng::Routine LoadSceneRoutine(std::string address, std::function<void()> onLoaded, eng::LoadSceneMode mode,
                                         bool activateOnLoad, std::function<void(eng::SceneLoadHandle)> onHeld);
};

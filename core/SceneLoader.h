#pragma once
// Scene loads by address in a routine on the routine host, so the load outlives the scenes it
// replaces. A load that fails is logged and never calls its loaded callback.

#include "core/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <string>
#include <string_view>

class SceneLoader : public Singleton<SceneLoader> {
public:
    // With activateOnLoad false the routine waits until the caller lets the scene activate.
    eng::RoutineHandle LoadScene(std::string_view address, std::function<void()> onLoaded,
                                 eng::LoadSceneMode mode = eng::LoadSceneMode::Single, bool activateOnLoad = true);
    // Blocking load by name, then onLoaded (only when the scene loaded).
    void LoadSceneNow(std::string_view name, std::function<void()> onLoaded);
    // Makes the named loaded scene the active one and unloads the one that was active.
    void SwitchActiveScene(std::string_view name);

private:
    friend class Singleton<SceneLoader>;
    SceneLoader() = default;

    static eng::Routine LoadSceneRoutine(std::string address, std::function<void()> onLoaded, eng::LoadSceneMode mode,
                                         bool activateOnLoad);
};

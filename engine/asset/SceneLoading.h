#pragma once
// Scene loads by address ("scenes/Game" or just "Game"), progressing over frames.

#include "engine/scene/SceneManager.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class SceneLoadOp {
public:
    bool IsDone() const { return done; }
    bool Failed() const { return failed; }
    float Progress() const { return progress; }
    const std::string& Error() const { return error; }
    Scene* LoadedScene() const { return scene; }
    // With activation off, the load stops at 0.9 progress until this is set.
    bool allowSceneActivation = true;
    void AllowActivation() { allowSceneActivation = true; }
    // Read and waiting at 0.9 progress for AllowActivation.
    bool IsHeld() const { return read && !done && !allowSceneActivation; }
    void OnCompleted(std::function<void(SceneLoadOp&)> fn) {
        if (done)
            fn(*this);
        else
            waiters.push_back(std::move(fn));
    }

private:
    friend class SceneLoading;
    std::string address;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool done = false, failed = false, read = false;
    float progress = 0;
    std::string error;
    Scene* scene = nullptr;
    std::vector<std::function<void(SceneLoadOp&)>> waiters;
};
using SceneLoadHandle = std::shared_ptr<SceneLoadOp>;

class SceneLoading {
public:
    // Reads the scene file on the next frame, then (once activation is allowed) replaces the
    // loaded scenes (single) or adds to them (additive) and makes the new scene active.
    static SceneLoadHandle LoadAsync(std::string_view address, LoadSceneMode mode = LoadSceneMode::Single,
                                     bool activateOnLoad = true);
    // Blocking form; answers the new scene or null.
    static Scene* LoadNow(std::string_view address, LoadSceneMode mode = LoadSceneMode::Single);
    // Advances pending loads; the engine runs it in the delivery phase.
    static void Pump();
    static void Reset();
};

}  // namespace eng

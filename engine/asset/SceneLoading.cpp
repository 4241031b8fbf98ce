/*
 * Carries scene loads from request to finished scene through a shared list of pending operations.
 * LoadAsync checks that the file exists and adds an operation; Pump marks it read on one pass and,
 * on a later pass once activation is allowed, loads the asset, builds the scene and runs the
 * callbacks. LoadNow takes the same path within one call.
 */
#include "engine/asset/SceneLoading.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace eng {
namespace {

std::vector<SceneLoadHandle>& Pending() {
    static std::vector<SceneLoadHandle> pending;
    return pending;
}

// "Game" becomes "scenes/Game"; an address that has a slash is used as given.
std::string SceneAddress(std::string_view address) {
    return address.find('/') == std::string_view::npos ? "scenes/" + std::string(address) : std::string(address);
}

void Finish(SceneLoadOp& op, std::vector<std::function<void(SceneLoadOp&)>>& waiters) {
    auto w = std::move(waiters);
    waiters.clear();
    for (auto& fn : w) fn(op);
}

}  // namespace

SceneLoadHandle SceneLoading::LoadAsync(std::string_view address, LoadSceneMode mode, bool activateOnLoad) {
    auto op = std::make_shared<SceneLoadOp>();
    op->address = SceneAddress(address);
    op->mode = mode;
    op->allowSceneActivation = activateOnLoad;
    if (Engine::Current().Assets().Resolve(op->address, typeid(SceneAsset)).empty()) {
        // Known at once, so the caller sees the failure before waiting a frame.
        op->failed = op->done = true;
        op->error = "no scene at '" + op->address + "'";
        Log::Error("Scene", "{}", op->error);
        return op;
    }
    Pending().push_back(op);
    return op;
}

Scene* SceneLoading::LoadNow(std::string_view address, LoadSceneMode mode) {
    SceneLoadHandle op = LoadAsync(address, mode, true);
    // An operation that is already done here can only have failed.
    if (op->done) return nullptr;
    std::erase(Pending(), op);
    op->read = true;
    // Run the same steps a pump would, without waiting for frames.
    Pending().insert(Pending().begin(), op);
    Pump();
    return op->scene;
}

void SceneLoading::Pump() {
    auto& pending = Pending();
    // Walks by index because a callback may start another load and grow this list.
    for (size_t i = 0; i < pending.size();) {
        SceneLoadHandle op = pending[i];
        if (!op->read) {
            op->read = true;
            op->progress = 0.9f;
            ++i;
            continue;  // the file is read when the scene activates, a frame later at the earliest
        }
        if (!op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Removed before any work or callback, so a nested Pump cannot run it again. The index
        // stays, since the next operation moves into this place.
        pending.erase(pending.begin() + long(i));
        AssetStore& store = Engine::Current().Assets();
        std::string error;
        std::shared_ptr<SceneAsset> asset = store.LoadNow<SceneAsset>(op->address, &error);
        SceneManager& sm = Engine::Current().Scenes();
        if (asset) {
            // Old scenes go only after the file has been read, so a missing or malformed one
            // leaves them loaded.
            if (op->mode == LoadSceneMode::Single) sm.UnloadAllButPersistent();
            Scene& scene = sm.CreateScene(asset->name);
            sm.SetActiveScene(&scene);
            if (BuildScene(*asset, scene, &error)) {
                op->scene = &scene;
            } else {
                sm.UnloadScene(&scene);
            }
        }
        // Returns the reference LoadNow took. After a failed load the store has already dropped
        // the entry and this does nothing.
        store.Release<SceneAsset>(op->address);
        op->done = true;
        op->progress = 1;
        if (!op->scene) {
            op->failed = true;
            op->error = error;
            Log::Error("Scene", "'{}' failed to load: {}", op->address, error);
        }
        Finish(*op, op->waiters);
    }
}

// Drops pending loads without completing them, so their callbacks do not run.
void SceneLoading::Reset() { Pending().clear(); }

}  // namespace eng

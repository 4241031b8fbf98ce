/*
 * Keeps a root object alive across scene loads and runs the registered callbacks on each Update; a
 * non-root object gets a warning instead, but its callbacks still run.
 */
#include "core/UpdateDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

void UpdateDispatcher::Awake() {
    eng::GameObject& object = gameObject();
    if (object.transform().parent()) {
        eng::Log::Warning("UpdateDispatcher", "'{}' is not a root object and will not survive scene loads", object.name());
        return;
    }
    eng::Engine::Current().Scenes().DontDestroyOnLoad(&object);
}

void UpdateDispatcher::Update() { onUpdate.Invoke(); }

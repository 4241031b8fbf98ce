/*
 * Calls the register function of each of the game's folders in turn. Component types go into the
 * engine's own registry, the data folder gets the engine's assets instead, and the last two calls
 * also receive the global class registry.
 */
#include "game/GameRegistry.h"

#include "core/RegisterCore.h"
#include "core/RegisterCoreUi.h"
#include "data/RegisterData.h"
#include "engine/core/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "gameplay/RegisterGameplay.h"
#include "platform/PlatformRegistry.h"
#include "android/AndroidRegistry.h"
#include "engine/reflect/ComponentRegistry.h"

namespace game {

void RegisterGame(eng::Engine& engine) {
    eng::ComponentRegistry& registry = engine.Registry();
    RegisterCore(registry);
    RegisterCoreUi(registry);
    RegisterData(engine.Assets());
    RegisterGameplay(registry);
    Vorlix::RegisterPlatform(registry, eng::ClassRegistry::Global());
    Vorlix::RegisterAndroid(registry, eng::ClassRegistry::Global());
}

}  // namespace game

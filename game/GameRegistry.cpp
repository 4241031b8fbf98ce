#include "game/GameRegistry.h"

#include "engine/core/Engine.h"
#include "engine/reflect/ComponentRegistry.h"

namespace game {

void RegisterGame(eng::Engine& engine) {
    eng::ComponentRegistry& registry = engine.Registry();
    (void)registry;
}

}  // namespace game

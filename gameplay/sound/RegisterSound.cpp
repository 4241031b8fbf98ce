#include "gameplay/sound/RegisterSound.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterSound(eng::ComponentRegistry& registry) {
    (void)registry;
}

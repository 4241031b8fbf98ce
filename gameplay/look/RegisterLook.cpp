#include "gameplay/look/RegisterLook.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterLook(eng::ComponentRegistry& registry) {
    (void)registry;
}

#include "gameplay/road/RegisterRoad.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterRoad(eng::ComponentRegistry& registry) {
    (void)registry;
}

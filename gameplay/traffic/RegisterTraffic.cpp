#include "gameplay/traffic/RegisterTraffic.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterTraffic(eng::ComponentRegistry& registry) {
    (void)registry;
}

#include "gameplay/run/RegisterRun.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterRun(eng::ComponentRegistry& registry) {
    (void)registry;
}

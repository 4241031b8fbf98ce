#include "gameplay/input/RegisterInput.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterInput(eng::ComponentRegistry& registry) {
    (void)registry;
}

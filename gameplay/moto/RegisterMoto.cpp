/*
 * Entry point for registering the motorbike; it leaves the registry unchanged.
 */
#include "gameplay/moto/RegisterMoto.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterMoto(eng::ComponentRegistry& registry) {
    (void)registry;
}

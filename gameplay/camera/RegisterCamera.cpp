#include "gameplay/camera/RegisterCamera.h"

#include "engine/reflect/ComponentRegistry.h"

void RegisterCamera(eng::ComponentRegistry& registry) {
    (void)registry;
}

/*
 * Makes the paint and decal components known to the registry, with the object references they work
 * on.
 */
#include "gameplay/look/RegisterLook.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/look/MotoColor.h"
#include "gameplay/look/MotoDecals.h"

void RegisterLook(eng::ComponentRegistry& registry) {
    registry.Register<MotoColor>("MotoColor").Field("objs", &MotoColor::objs);
    registry.Register<MotoDecals>("MotoDecals").Field("mrs_1", &MotoDecals::mrs_1);
}

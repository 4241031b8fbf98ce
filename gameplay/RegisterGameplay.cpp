/*
 * Passes one registry through the register functions of the gameplay folders and then of the
 * screens. Each call adds its own folder's components, so a new folder needs its call here to come
 * in with the rest.
 */
#include "gameplay/RegisterGameplay.h"

#include "gameplay/camera/RegisterCamera.h"
#include "gameplay/input/RegisterInput.h"
#include "gameplay/look/RegisterLook.h"
#include "gameplay/moto/RegisterMoto.h"
#include "gameplay/road/RegisterRoad.h"
#include "gameplay/run/RegisterRun.h"
#include "gameplay/showcase/RegisterShowcase.h"
#include "gameplay/sound/RegisterSound.h"
#include "gameplay/traffic/RegisterTraffic.h"
#include "screens/RegisterScreens.h"

void RegisterGameplay(eng::ComponentRegistry& registry) {
    RegisterRun(registry);
    RegisterMoto(registry);
    RegisterInput(registry);
    RegisterCamera(registry);
    RegisterSound(registry);
    RegisterLook(registry);
    RegisterTraffic(registry);
    RegisterRoad(registry);
    RegisterShowcase(registry);
    RegisterScreens(registry);
}

/*
 * Makes the input components known to the registry; the held flags and hornOn are left out because
 * presses set them at run time.
 */
#include "gameplay/input/RegisterInput.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/input/UIPointEventTrigger.h"

void RegisterInput(eng::ComponentRegistry& registry) {
    registry.Register<PlayerInputSys>("PlayerInputSys")
        .Field("tiltSmoothing", &PlayerInputSys::tiltSmoothing)
        .Field("mouseControl", &PlayerInputSys::mouseControl)
        .Field("isHandlebarPressed", &PlayerInputSys::isHandlebarPressed)
        .Field("handlebarTilt", &PlayerInputSys::handlebarTilt)
        .Field("desktopKeys", &PlayerInputSys::desktopKeys);
    // With the default None, a button's presses and releases do nothing.
    registry.Register<UIPointEventTrigger>("UIPointEventTrigger").Field("btnType", &UIPointEventTrigger::btnType);
}

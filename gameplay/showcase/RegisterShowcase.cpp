/*
 * Binds field names to members of the three showcase components in the component registry, with
 * one Register chain for each type. A new field of these types has to be added to its chain here
 * to be registered.
 */
#include "gameplay/showcase/RegisterShowcase.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/showcase/MainMouseOrbit.h"
#include "gameplay/showcase/PaletteColor.h"
#include "gameplay/showcase/SceneMainCtrol.h"

void RegisterShowcase(eng::ComponentRegistry& registry) {
    // The loaded models, the shown and pending ids and the loading flag are run-time state that
    // the component keeps private, so they have no entry.
    registry.Register<SceneMainCtrol>("SceneMainCtrol")
        .Field("motoPoint", &SceneMainCtrol::motoPoint)
        .Field("mainCameraPos", &SceneMainCtrol::mainCameraPos)
        .Field("storeCameraPos", &SceneMainCtrol::storeCameraPos)
        .Field("storeGaiZaoPos", &SceneMainCtrol::storeGaiZaoPos)
        .Field("mainTr", &SceneMainCtrol::mainTr)
        .Field("mo", &SceneMainCtrol::mo);
    registry.Register<MainMouseOrbit>("MainMouseOrbit")
        .Field("target", &MainMouseOrbit::target)
        .Field("distance", &MainMouseOrbit::distance)
        .Field("camH", &MainMouseOrbit::camH)
        .Field("xSpeed", &MainMouseOrbit::xSpeed)
        .Field("rotatespeed", &MainMouseOrbit::rotatespeed)
        .Field("inertiaDamping", &MainMouseOrbit::inertiaDamping)
        .Field("inertiaThreshold", &MainMouseOrbit::inertiaThreshold)
        .Field("settleDelay", &MainMouseOrbit::settleDelay)
        .Field("idleDelay", &MainMouseOrbit::idleDelay);
    // The last point, the sampled colour and the OnColorChanged listeners are left out; pixelXY is
    // the one pick value registered.
    registry.Register<PaletteColor>("PaletteColor")
        .Field("selectorImage", &PaletteColor::selectorImage)
        .Field("sePanrect_WH", &PaletteColor::sePanrect_WH)
        .Field("point", &PaletteColor::point)
        .Field("showRawImage", &PaletteColor::showRawImage)
        .Field("canvas", &PaletteColor::canvas)
        .Field("pixelXY", &PaletteColor::pixelXY);
}

/*
 * Enters the run controller and three small components in the registry, each under its class name.
 * The controller exposes its light, flare and post members and DrawGizmos_1 its ray settings,
 * while UIEventTrigger and WeatherMgr are registered without fields.
 */
#include "gameplay/run/RegisterRun.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/run/DrawGizmos_1.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/run/UIEventTrigger.h"
#include "gameplay/run/WeatherMgr.h"

void RegisterRun(eng::ComponentRegistry& registry) {
    registry.Register<SceneGameCtrol>("SceneGameCtrol")
        .Field("directionalLight", &SceneGameCtrol::directionalLight)
        .Field("lensFlare", &SceneGameCtrol::lensFlare)
        .Field("post", &SceneGameCtrol::post)
        .Field("policeLight", &SceneGameCtrol::policeLight);
    registry.Register<UIEventTrigger>("UIEventTrigger");
    registry.Register<WeatherMgr>("WeatherMgr");
    registry.Register<DrawGizmos_1>("DrawGizmos_1")
        .Field("lineLength", &DrawGizmos_1::lineLength)
        .Field("lineColor", &DrawGizmos_1::lineColor);
}

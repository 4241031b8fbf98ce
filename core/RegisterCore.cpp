#include "core/RegisterCore.h"

#include "core/Analysis.h"
#include "core/GameStarter.h"
#include "core/M_WebRequest.h"
#include "core/ObjectsPool.h"
#include "core/PooledObject.h"
#include "core/ScaleSelf.h"
#include "core/UpdateDispatcher.h"
#include "engine/reflect/ComponentRegistry.h"

void RegisterCore(eng::ComponentRegistry& registry) {
    registry.Register<UpdateDispatcher>("UpdateDispatcher");
    registry.Register<ObjectsPool>("ObjectsPool")
        .Field("template", &ObjectsPool::templateAddress)
        .Field("initSize", &ObjectsPool::initSize);
    registry.Register<PooledObject>("PooledObject").Field("Pool", &PooledObject::Pool);
    registry.Register<Analysis>("Analysis")
        .Field("fontSize", &Analysis::fontSize)
        .Field("showframe", &Analysis::showframe)
        .Field("version", &Analysis::version);
    registry.Register<ScaleSelf>("ScaleSelf")
        .Field("target", &ScaleSelf::target)
        .Field("duration", &ScaleSelf::duration)
        .Field("loopType", &ScaleSelf::loopType)
        .Field("ease", &ScaleSelf::ease)
        .Field("autoPlay", &ScaleSelf::autoPlay);
    registry.Register<M_WebRequest>("M_WebRequest");
    registry.Register<GameStarter>("GameStarter");
}

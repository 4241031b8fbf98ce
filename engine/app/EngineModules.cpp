#include "engine/app/EngineModules.h"

#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace eng {

void InstallEngineModules(Engine& engine) {
    TweenManager::Install(engine);
    RegisterAnim(engine.Registry());
}

}  // namespace eng

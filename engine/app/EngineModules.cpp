/*
 * Gives the engine its two installers first, the tween manager and then the Java messages, which
 * take the whole engine. The six register functions after them share one component registry, in
 * the order anim, render, physics, audio, input, UI.
 */
#include "engine/app/EngineModules.h"

#include "engine/anim/AnimModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/java/JavaMessages.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRegistry.h"

namespace eng {

void InstallEngineModules(Engine& engine) {
    TweenManager::Install(engine);
    JavaMessages::Install(engine);
    ComponentRegistry& registry = engine.Registry();
    RegisterAnim(registry);
    RegisterRender(registry);
    RegisterPhysics(registry);
    RegisterAudio(registry);
    RegisterInput(registry);
    RegisterUi(registry);
}

}  // namespace eng

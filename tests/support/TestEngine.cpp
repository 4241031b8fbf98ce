#include "support/TestEngine.h"

#include "core/SingletonRegistry.h"
#include "engine/app/EngineModules.h"
#include "engine/scene/SceneManager.h"
#include "game/GameRegistry.h"

namespace test {

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options) : opts(options) {
    eng::Log::SetConsoleEnabled(false);
    // Plain singletons (event bus, asset cache, routine host) start fresh for every engine.
    SingletonRegistry::DestroyAll();
    eng::EngineConfig config;
    config.seed = opts.seed;
    config.headless = true;
    config.extraAssetRoots = opts.extraAssetRoots;
    eng = std::make_unique<eng::Engine>(std::move(config));
    eng::InstallEngineModules(*eng);
    if (opts.registerGame) game::RegisterGame(*eng);
    eng->Scenes().CreateScene("Test");
}

TestEngine::~TestEngine() {
    SingletonRegistry::DestroyAll();
    eng.reset();
    // Teardown callbacks may have made new ones.
    SingletonRegistry::DestroyAll();
}

eng::SceneManager& TestEngine::scenes() { return eng->Scenes(); }

eng::Scene& TestEngine::scene() { return *eng->Scenes().ActiveScene(); }

void TestEngine::Step(int frames) { StepWith(opts.frameTime, frames); }

void TestEngine::StepWith(float frameTime, int frames) {
    for (int i = 0; i < frames; ++i) eng->Frame(frameTime);
}

void TestEngine::StepTime(float seconds, float frameTime) {
    if (frameTime <= 0) frameTime = opts.frameTime;
    // Frames of exactly frameTime, the last one shortened so the total is exact.
    while (seconds > 1e-6f) {
        float dt = seconds < frameTime ? seconds : frameTime;
        eng->Frame(dt);
        seconds -= dt;
    }
}

bool TestEngine::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

eng::GameObject* TestEngine::Create(const std::string& name, eng::Transform* parent) {
    return eng::GameObject::Create(name, parent);
}

}  // namespace test

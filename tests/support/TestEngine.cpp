/*
 * Runs one engine per harness, advances it frame by frame and feeds it input along two paths.
 * Construction clears the process-wide singletons, builds the engine with its modules, the game
 * and a scene, then points eng::Input at the harness's own feed; destruction takes these down in a
 * fixed order. Each stepping helper ends in Engine::Frame. The key and touch helpers write to the
 * feed, which frames read later, and also call the UI's event system at once, so the UI can react
 * before the next step.
 */
#include "support/TestEngine.h"

#include "core/SingletonRegistry.h"
#include "engine/app/EngineModules.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "game/GameRegistry.h"

#include <optional>

namespace test {

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options) : opts(options) {
    eng::Log::SetConsoleEnabled(false);
    // Plain singletons (event bus, asset cache, routine host) start fresh for every engine.
    SingletonRegistry::DestroyAll();
    eng::EngineConfig config;
    config.seed = opts.seed;
    config.headless = opts.headless;
    config.extraAssetRoots = opts.extraAssetRoots;
    eng = std::make_unique<eng::Engine>(std::move(config));
    eng::InstallEngineModules(*eng);
    // The null sound backend, so sources keep their playback state and clip timing.
    if (!eng::AudioSystem::Current()) audio = std::make_unique<eng::AudioSystem>(*eng, eng::AudioConfig{.silent = true});
    if (opts.registerGame) game::RegisterGame(*eng);
    eng->Scenes().CreateScene("Test");
    eng::Input::Reset();
    eng::Input::SetProvider(&feed);
}

TestEngine::~TestEngine() {
    // The provider is a plain pointer to a member, so it has to be withdrawn before feed goes. The
    // check leaves alone a provider that someone else has set since.
    if (eng::Input::provider() == &feed) eng::Input::Reset();
    SingletonRegistry::DestroyAll();
    // Audio was built on the engine, so it goes first. The explicit resets also let the last
    // DestroyAll run after both are gone.
    audio.reset();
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
        // StepTime(0.04) at 1/60 runs two frames of about 0.0167 s and a third of about 0.0067 s.
        // The loop's 1e-6 limit keeps a rounding remainder from costing an extra, almost empty
        // frame; zero or negative seconds run none.
        float dt = seconds < frameTime ? seconds : frameTime;
        eng->Frame(dt);
        seconds -= dt;
    }
}

bool TestEngine::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    // pred is asked before each step, so a condition that already holds costs no frame. The call
    // after the loop covers the last step: maxFrames of 1 gives one frame and up to two calls.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

eng::GameObject* TestEngine::Create(const std::string& name, eng::Transform* parent) {
    return eng::GameObject::Create(name, parent);
}

namespace {

// The keys an input field handles, as the window's key events map them.
std::optional<eng::UiKey> UiKeyOf(eng::KeyCode key) {
    using eng::KeyCode;
    using eng::UiKey;
    switch (key) {
        case KeyCode::Backspace: return UiKey::Backspace;
        case KeyCode::Delete: return UiKey::Delete;
        case KeyCode::LeftArrow: return UiKey::Left;
        case KeyCode::RightArrow: return UiKey::Right;
        case KeyCode::Home: return UiKey::Home;
        case KeyCode::End: return UiKey::End;
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return UiKey::Return;
        case KeyCode::Escape: return UiKey::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

void TestEngine::PressKey(eng::KeyCode key) {
    feed.Tap(key);
    eng::EventSystem& events = eng::UiSystem::Get().Events();
    if (auto uiKey = UiKeyOf(key); uiKey && events.focusedInput()) events.KeyDown(*uiKey);
}

void TestEngine::Touch(int fingerId, eng::TouchPhase phase, eng::Vec2 screen) {
    eng::EventSystem& events = eng::UiSystem::Get().Events();
    switch (phase) {
        case eng::TouchPhase::Began:
            feed.FingerDown(fingerId, screen);
            events.PointerDown(screen, fingerId);
            break;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary:
            feed.FingerMove(fingerId, screen);
            events.PointerMove(screen, fingerId);
            break;
        case eng::TouchPhase::Ended:
            // The feed gets the final position before the lift, so both paths end the touch at the
            // same point.
            feed.FingerMove(fingerId, screen);
            feed.FingerUp(fingerId);
            events.PointerUp(screen, fingerId);
            break;
        case eng::TouchPhase::Canceled:
            feed.FingerUp(fingerId, true);
            events.PointerCancel(fingerId);
            break;
    }
}

bool TestEngine::Click(const std::string& path) { return eng::UiSystem::Get().Events().ClickPath(path); }

}  // namespace test

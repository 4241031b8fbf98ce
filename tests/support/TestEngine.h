#pragma once
// The headless harness: an engine with the null renderer and audio, in-memory preferences, a
// fixed frame time, a seeded random source and the real assets/, plus helpers to step frames,
// inject input, click UI by object path, capture log lines and record events.

#include "core/EventBus.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioSystem;
}

namespace test {

class TestEngine {
public:
    struct Options {
        uint64_t seed = 12345;
        bool registerGame = true;  // run the game's Register... functions
        float frameTime = 1.0f / 60.0f;
        // Searched after assets/ (test-only templates and tables).
        std::vector<std::filesystem::path> extraAssetRoots;
        // False: the UI draws with the GL context made before the engine (an OffscreenSurface).
        bool headless = true;
    };
    TestEngine();
    explicit TestEngine(Options options);
    ~TestEngine();

    eng::Engine& engine() { return *eng; }
    eng::SceneManager& scenes();
    eng::Scene& scene();  // the active scene ("Test")
    eng::MemoryLogSink& logs() { return logSink; }

    // Steps frames of the configured frame time (or a given one).
    void Step(int frames = 1);
    void StepTime(float seconds, float frameTime = -1);
    void StepWith(float frameTime, int frames = 1);
    // Steps until pred holds or maxFrames pass; answers whether it held.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);

    eng::GameObject* Create(const std::string& name, eng::Transform* parent = nullptr);

    // Input as the window would give it, seen from the next frame on. The feed is the input
    // provider while the harness lives; anything beyond the helpers (held keys, tilt, a
    // controller) goes through it directly.
    eng::InputFeed& input() { return feed; }
    // Down and up within the next frame: both edges are seen, the key is not held. A key that an
    // input field takes (Backspace, Return...) reaches the focused field too.
    void PressKey(eng::KeyCode key);
    // A finger going down (Began), moving (Moved/Stationary) or lifting (Ended, or Canceled when
    // the system takes it away), at screen pixels from the bottom-left. It reaches eng::Input and
    // the UI, as a touch on the screen does.
    void Touch(int fingerId, eng::TouchPhase phase, eng::Vec2 screen);
    // Taps the UI object at a path ("TeskCanvas/TOP/U_Main/startBtn") now; whether a click
    // handler on it took the tap. A miss logs what covers it.
    bool Click(const std::string& path);

    // Records every broadcast of an event as "name(arg, arg)" in events().
    template <class... A>
    void RecordEvent(const std::string& name) {
        EventBus::Instance().AddListener(name, [this, name](A... args) {
            std::string line = name + "(";
            bool first = true;
            ((line += (first ? "" : ", ") + ArgText(args), first = false), ...);
            recorded.push_back(line + ")");
        });
    }
    const std::vector<std::string>& events() const { return recorded; }
    void ClearEvents() { recorded.clear(); }

private:
    template <class T>
    static std::string ArgText(const T& v) {
        if constexpr (std::is_same_v<T, bool>)
            return v ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<T>)
            return fmt::format("{}", v);
        else if constexpr (std::is_convertible_v<T, std::string>)
            return std::string(v);
        else
            return "<" + eng::ShortTypeName<T>() + ">";
    }

    Options opts;
    std::vector<std::string> recorded;
    eng::MemoryLogSink logSink;
    eng::InputFeed feed;
    std::unique_ptr<eng::Engine> eng;
    std::unique_ptr<eng::AudioSystem> audio;
};

}  // namespace test

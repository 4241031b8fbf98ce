#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
// Only the newest registration's hook reads input, so registering twice never takes two frames'
// worth of presses in one frame.
uint64_t activeToken = 0;
uint64_t tokens = 0;
}  // namespace

void RegisterInput(ComponentRegistry&) {
    if (!Engine::Exists()) return;
    uint64_t token = ++tokens;
    activeToken = token;
    Engine::Current().AddHook(FramePhase::Poll, [token] {
        if (token == activeToken) Input::NewFrame(Time::UnscaledDeltaTime());
    });
}

}  // namespace eng

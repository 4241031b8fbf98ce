/*
 * Translates SDL events into InputFeed calls and supplies the acceleration. HandleEvent runs for
 * events as they arrive and changes the feed's held state and edges; Collect then works out this
 * frame's gravity vector and lets InputFeed::Collect hand everything out. One controller is open
 * at a time, and its events are matched by instance id. The provider owns the controller and
 * sensor handles, so it has to be destroyed before SDL shuts down.
 */
#include "engine/input/SdlInputProvider.h"

#include "engine/app/Screen.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kStickDeadZone = 0.12f;

float StickValue(Sint16 raw, bool trigger) {
    float v = raw >= 0 ? float(raw) / 32767.0f : float(raw) / 32768.0f;
    if (trigger) return std::clamp(v, 0.0f, 1.0f);
    if (std::abs(v) < kStickDeadZone) return 0.0f;
    return std::copysign((std::abs(v) - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}
}  // namespace

SdlInputProvider::SdlInputProvider() {
    // The subsystems must be initialised before this constructor runs, otherwise their devices are
    // not looked for here.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i)) {
                OpenController(i);
                break;
            }
    if (SDL_WasInit(SDL_INIT_SENSOR))
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                // If opening fails, sensor stays null and Collect falls back to the keys and
                // stick.
                sensor = SDL_SensorOpen(i);
                if (sensor) Log::Info("input", "accelerometer: {}", SDL_SensorGetName(sensor));
                break;
            }
}

SdlInputProvider::~SdlInputProvider() {
    if (pad) SDL_GameControllerClose(pad);
    if (sensor) SDL_SensorClose(sensor);
}

void SdlInputProvider::OpenController(int deviceIndex) {
    // A second controller is ignored while one is open, as is an added event for the one the
    // constructor already opened.
    if (pad) return;
    pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning("input", "game controller {} cannot be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    // Devices are opened by index, but later events name them by instance id, so the id is kept
    // for matching.
    padInstance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    SetControllerConnected(true);
    Log::Info("input", "game controller: {}", SDL_GameControllerName(pad));
}

// One scale, taken from the widths, serves both axes. With a window 800 points wide and a 1600 x
// 1200 screen, the point (100, 50) becomes (200, 1100). With no window under the mouse the scale
// stays 1.
Vec2 SdlInputProvider::ToPixels(float x, float y) const {
    // Mouse events are in window points; the screen is in drawable pixels.
    float scale = 1.0f;
    if (SDL_Window* w = SDL_GetMouseFocus()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0) scale = float(Screen::width()) / float(ww);
    }
    return {x * scale, float(Screen::height()) - y * scale};
}

// The ranges rely on both enums listing these keys in the same unbroken order: SDL_SCANCODE_4 is 3
// past SDL_SCANCODE_1 and so gives Alpha4. Reordering KeyCode breaks them. SDL puts 0 after 9
// while KeyCode puts it first, so both zeros are handled in the switch. An unmapped key gives
// None, which KeyDown and KeyUp ignore.
KeyCode SdlInputProvider::FromScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KeyCode(int(KeyCode::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return KeyCode(int(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return KeyCode(int(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return KeyCode(int(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // the phone's back button
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        default: return KeyCode::None;
    }
}

void SdlInputProvider::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // After ReleaseAll, a repeat from a key still held down would otherwise count as a new
            // press.
            if (!e.key.repeat) KeyDown(FromScancode(e.key.keysym.scancode));
            break;
        case SDL_KEYUP: KeyUp(FromScancode(e.key.keysym.scancode)); break;
        case SDL_TEXTINPUT: Text(e.text.text); break;
        case SDL_MOUSEMOTION:
            // SDL can also send mouse events made up from touches; taking them would report one
            // finger as both a touch and the mouse.
            if (e.motion.which != SDL_TOUCH_MOUSEID) MouseMove(ToPixels(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            // The position is taken from the click itself, so it is right even if no motion event
            // came first. Buttons other than the three mapped ones still update it.
            MouseMove(ToPixels(float(e.button.x), float(e.button.y)));
            if (b >= 0) MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: Scroll({float(e.wheel.x), float(e.wheel.y)}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch coordinates come normalised to the window, top-left origin.
            Vec2 p{e.tfinger.x * float(Screen::width()), (1.0f - e.tfinger.y) * float(Screen::height())};
            // The mask keeps the id non-negative when SDL's 64-bit finger id is narrowed to int.
            int id = int(e.tfinger.fingerId & 0x7FFFFFFF);
            if (e.type == SDL_FINGERDOWN) FingerDown(id, p);
            else if (e.type == SDL_FINGERMOTION) FingerMove(id, p);
            else FingerUp(id);
            break;
        }
        // Here which is a device index, whereas in the removed event below it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad && e.cdevice.which == padInstance) {
                SDL_GameControllerClose(pad);
                pad = nullptr;
                padInstance = -1;
                // No more events will come from this controller, so its axes are centred and its
                // buttons let go, or they would stay held. Held buttons still show a release on
                // the next frame.
                for (int a = 0; a < int(ControllerAxis::Count); ++a) ControllerAxis(eng::ControllerAxis(a), 0);
                for (int b = 0; b < int(ControllerButton::Count); ++b) ControllerButton(eng::ControllerButton(b), false);
                SetControllerConnected(false);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The cast below depends on ControllerAxis keeping SDL's order; the bound drops axes
            // the enum does not have.
            if (e.caxis.which == padInstance && e.caxis.axis < int(ControllerAxis::Count)) {
                auto axis = eng::ControllerAxis(e.caxis.axis);
                bool trigger = axis == eng::ControllerAxis::TriggerLeft || axis == eng::ControllerAxis::TriggerRight;
                float v = StickValue(e.caxis.value, trigger);
                // SDL's sticks point down for positive y; ours point up.
                if (axis == eng::ControllerAxis::LeftY || axis == eng::ControllerAxis::RightY) v = -v;
                ControllerAxis(axis, v);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.which == padInstance && e.cbutton.button < int(ControllerButton::Count))
                ControllerButton(eng::ControllerButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default: break;
    }
}

// The acceleration must be set before InputFeed::Collect copies it into the state.
void SdlInputProvider::Collect(InputState& state, float seconds) {
    if (sensor) {
        float v[3] = {0, 0, 0};
        // At rest SDL reports about 9.8 m/s² pointing away from the ground, so the sign is flipped
        // and the value divided by standard gravity: lying flat face up, (0, 0, 9.8) becomes about
        // (0, 0, -1). If the read fails, the previous value stays.
        if (SDL_SensorGetData(sensor, v, 3) == 0)
            SetAcceleration(Vec3(-v[0], -v[1], -v[2]) / SDL_STANDARD_GRAVITY);
    } else {
        float target = 0;
        const auto& held = HeldKeys();
        if (held.test(size_t(KeyCode::A))) target -= 1;
        if (held.test(size_t(KeyCode::D))) target += 1;
        float stick = Axis(eng::ControllerAxis::LeftX);
        // A single key already gives full tilt, which the stick cannot exceed, so the stick counts
        // when neither key is held or both cancel out.
        if (std::abs(stick) > std::abs(target)) target = stick;
        // Moves a share of the remaining way: at 0.016 s a frame, 16%, so from 0 towards 1 tilt
        // reads 0.16, then about 0.29. The clamp stops frames longer than 0.1 s from overshooting.
        tilt += (target - tilt) * std::clamp(kTiltRate * seconds, 0.0f, 1.0f);
        float x = tilt * kDesktopTilt;
        // A phone held up in landscape, leaning back a little.
        SetAcceleration(Vec3(x, -0.7f, -std::sqrt(std::max(1.0f - x * x - 0.49f, 0.0f))));
    }
    InputFeed::Collect(state, seconds);
}

}  // namespace eng

#pragma once
// Routes the mouse and every touch to the UI. Input arrives as queued events (from the window
// through HandleSdlEvent, or injected by tests) and is handled in the frame's delivery phase, or
// at once by ProcessNow. Each event is raycast through the canvases, top-most first: the last
// drawn graphic under the point that is a raycast target, not blocked by a canvas group, inside
// its masks and passing its raycast filters takes it. Press, release, click, enter/exit and drag
// (past dragThreshold pixels) then go to the nearest object up the tree that takes each call.
//
// Screen points are pixels from the bottom-left.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class InputField;
class RectTransform;
enum class UiKey : uint8_t;

struct UiInputEvent {
    enum class Type : uint8_t { Down, Move, Up, Cancel, Scroll, Text, Key };
    Type type = Type::Move;
    int pointerId = -1;
    Vec2 position{0, 0};
    Vec2 scroll{0, 0};
    UiKey key{};
    char text[32] = {};
};

struct UiRaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GameObject* gameObject = nullptr;
};

class EventSystem {
public:
    float dragThreshold = 10;  // pixels

    // The pointer source: queue input for the next processing.
    void PointerDown(Vec2 screen, int pointerId = -1);
    void PointerMove(Vec2 screen, int pointerId = -1);
    void PointerUp(Vec2 screen, int pointerId = -1);
    // A touch the system took away (no click).
    void PointerCancel(int pointerId);
    void Scroll(Vec2 screen, Vec2 delta);
    void TextInput(std::string_view utf8);
    void KeyDown(UiKey key);
    // Translates a window event (mouse, touch, text, keys); false when it is not for the UI.
    bool HandleSdlEvent(const SDL_Event& e);
    size_t QueuedCount() const { return queue.size(); }

    // Handles everything queued.
    void ProcessNow();

    // The top-most hit at a screen point.
    bool Raycast(Vec2 screen, UiRaycastHit& hit);
    // Every hit, top-most first.
    void RaycastAll(Vec2 screen, std::vector<UiRaycastHit>& out);
    GameObject* ObjectUnder(Vec2 screen);
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Test helpers: press and release at once, like a tap, and handle it now. Click and
    // ClickObject answer whether a click handler got it; ClickPath finds the object by path
    // ("Canvas/TOP/U_Main/startBtn") and logs what covers it when the click lands elsewhere.
    bool Click(Vec2 screen, int pointerId = -1);
    bool ClickObject(GameObject& object);
    bool ClickPath(std::string_view path);
    // The screen point at a canvas point (origin at the canvas centre, reference units).
    static Vec2 CanvasToScreen(const Canvas& canvas, Vec2 canvasPoint);

    InputField* focusedInput() const;
    void SetFocusedInput(InputField* field);
    const PointerEventData* Pointer(int pointerId) const;

private:
    struct PointerState {
        int id;
        PointerEventData data;
        bool active;
    };
    PointerState& Get(int id);
    void Handle(const UiInputEvent& e);
    void Down(PointerState& p, Vec2 pos);
    void Move(PointerState& p, Vec2 pos);
    void Up(PointerState& p, Vec2 pos, bool cancelled);
    void EnterExit(PointerEventData& data, GameObject* now);
    GameObject* HitObject(Vec2 pos);
    void Collect(Vec2 screen, std::vector<UiRaycastHit>& out);
    bool First(Vec2 screen, UiRaycastHit& hit);
    void Push(const UiInputEvent& e);

    std::vector<UiInputEvent> queue, processing;
    std::vector<PointerState> pointers;
    std::vector<UiRaycastHit> hitScratch;
    Ref<InputField> focused;
    Ref<GameObject> lastClickTarget;
    bool clicked = false;
    int64_t sdlFingers[10] = {};
    bool layoutFresh = false;
};

// Finds the nearest object from object up that takes the calls in mask, and runs fn on each of
// its handlers; answers that object, or null.
class PointerHandler;
GameObject* ExecutePointerEvent(GameObject* object, uint32_t mask, void (PointerHandler::*fn)(PointerEventData&),
                                PointerEventData& data);
GameObject* FindPointerHandler(GameObject* object, uint32_t mask);

}  // namespace eng

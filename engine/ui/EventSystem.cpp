/*
 * Queues pointer, scroll, text and key input, then turns it into handler calls on scene objects.
 * ProcessNow drains the queue through Handle, which keeps one PointerEventData per pointer id;
 * Down picks the press and drag targets that Move and Up then use. Hits come from Collect, which
 * walks canvases and their draw lists backwards, and ExecutePointerEvent climbs from a hit to the
 * nearest taker. Handlers may destroy objects, so targets are held as Ref across calls.
 * layoutFresh lets raycasts within a batch share one layout pass until it is cleared.
 */
#include "engine/ui/EventSystem.h"

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace eng {

// One shared bit with mask is enough to match. Disabled components are passed over, so the search
// goes on to the parent; a null object gives null.
GameObject* FindPointerHandler(GameObject* object, uint32_t mask) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        GameObject& g = t->gameObject();
        for (const auto& c : g.Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->isActiveAndEnabled() && (h->HandledPointerEvents() & mask)) return &g;
        }
    }
    return nullptr;
}

GameObject* ExecutePointerEvent(GameObject* object, uint32_t mask, void (PointerHandler::*fn)(PointerEventData&),
                                PointerEventData& data) {
    GameObject* target = FindPointerHandler(object, mask);
    if (!target) return nullptr;
    // Handlers may add or destroy components; go by reference.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && (h->HandledPointerEvents() & mask)) handlers.emplace_back(c.get());
    }
    Ref<GameObject> keep(target);
    // A handler that an earlier one destroyed or disabled is skipped here. The target was chosen
    // before the first call, so the event does not climb further if its handlers vanish.
    for (auto& r : handlers)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) (dynamic_cast<PointerHandler*>(c)->*fn)(data);
    return keep.Get();  // null when a handler destroyed it
}

void EventSystem::Push(const UiInputEvent& e) { queue.push_back(e); }

void EventSystem::PointerDown(Vec2 screen, int id) { Push({UiInputEvent::Type::Down, id, screen}); }
void EventSystem::PointerMove(Vec2 screen, int id) { Push({UiInputEvent::Type::Move, id, screen}); }
void EventSystem::PointerUp(Vec2 screen, int id) { Push({UiInputEvent::Type::Up, id, screen}); }
void EventSystem::PointerCancel(int id) { Push({UiInputEvent::Type::Cancel, id, {0, 0}}); }
// Wheel input belongs to the mouse pointer, id -1.
void EventSystem::Scroll(Vec2 screen, Vec2 delta) {
    UiInputEvent e{UiInputEvent::Type::Scroll, -1, screen};
    e.scroll = delta;
    Push(e);
}
void EventSystem::TextInput(std::string_view utf8) {
    UiInputEvent e{UiInputEvent::Type::Text};
    // Copies at most 31 bytes: the array starts zeroed, so its last byte stays as the terminator
    // and longer text is cut.
    std::memcpy(e.text, utf8.data(), std::min(utf8.size(), sizeof(e.text) - 1));
    Push(e);
}
void EventSystem::KeyDown(UiKey key) {
    UiInputEvent e{UiInputEvent::Type::Key};
    e.key = key;
    Push(e);
}

bool EventSystem::HandleSdlEvent(const SDL_Event& e) {
    const float h = float(Screen::height()), w = float(Screen::width());
    // Maps SDL finger ids to the small pointer ids 0 to 9. Slots store the id plus one because 0
    // marks a free slot: finger 0 is kept as 1. The answer is -2 for an unknown finger or when all
    // ten slots are taken, since -1 already means the mouse.
    auto fingerId = [&](SDL_FingerID f, bool create) {
        for (int i = 0; i < 10; ++i)
            if (sdlFingers[i] == int64_t(f) + 1) return i;
        if (!create) return -2;
        for (int i = 0; i < 10; ++i)
            if (sdlFingers[i] == 0) {
                sdlFingers[i] = int64_t(f) + 1;
                return i;
            }
        return -2;
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events; those are refused here because the
            // finger events below already cover them, and a tap would otherwise press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // SDL counts y down from the top, the UI up from the bottom: in a window 720 high, y
            // 700 becomes 20.
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerDown({float(e.button.x), h - float(e.button.y)});
            else
                PointerUp({float(e.button.x), h - float(e.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            PointerMove({float(e.motion.x), h - float(e.motion.y)});
            return true;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The wheel delta is not a position, so the cursor is asked for separately.
            SDL_GetMouseState(&mx, &my);
            Scroll({float(mx), h - float(my)}, {float(e.wheel.x), float(e.wheel.y)});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            // Finger coordinates are fractions of the window, so they are scaled to pixels as well
            // as flipped: y 0.25 at height 720 becomes 540.
            Vec2 p{e.tfinger.x * w, (1 - e.tfinger.y) * h};
            if (e.type == SDL_FINGERDOWN) PointerDown(p, id);
            if (e.type == SDL_FINGERMOTION) PointerMove(p, id);
            if (e.type == SDL_FINGERUP) {
                PointerUp(p, id);
                // Freed only after the release is queued. A new finger may take the same id at
                // once, because its press is queued behind that release.
                sdlFingers[id] = 0;
            }
            return true;
        }
        case SDL_TEXTINPUT:
            // Without a focused field, text and keys are left to the caller. Handle looks at the
            // focus again, as it may change before the queue is drained.
            if (!focused) return false;
            TextInput(e.text.text);
            return true;
        case SDL_KEYDOWN: {
            if (!focused) return false;
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE: KeyDown(UiKey::Backspace); return true;
                case SDLK_DELETE: KeyDown(UiKey::Delete); return true;
                case SDLK_LEFT: KeyDown(UiKey::Left); return true;
                case SDLK_RIGHT: KeyDown(UiKey::Right); return true;
                case SDLK_HOME: KeyDown(UiKey::Home); return true;
                case SDLK_END: KeyDown(UiKey::End); return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: KeyDown(UiKey::Return); return true;
                case SDLK_ESCAPE: KeyDown(UiKey::Escape); return true;
                default: return false;
            }
        }
        default: return false;
    }
}

void EventSystem::ProcessNow() {
    if (queue.empty()) return;
    // Handlers that push input while the batch runs add to the emptied queue, so those events wait
    // for the next call and do not disturb this loop.
    std::swap(queue, processing);
    layoutFresh = false;
    for (size_t i = 0; i < processing.size(); ++i) {
        const UiInputEvent& e = processing[i];
        // Of a run of hover moves only the last matters; a pressed pointer's moves all count (drags).
        if (e.type == UiInputEvent::Type::Move && i + 1 < processing.size() && processing[i + 1].type == UiInputEvent::Type::Move &&
            processing[i + 1].pointerId == e.pointerId) {
            // Skipped moves leave the stored position alone, so the last one's delta spans the
            // whole run: from x 8, moves to 10, 12 and 15 give a single delta of 7. The pressed
            // state is current, as the events before this one were already handled.
            const PointerEventData* d = Pointer(e.pointerId);
            if (!d || !d->pressed) continue;
        }
        Handle(e);
    }
    processing.clear();
}

// Creates the state on first use, and it stays for later presses of that id. The reference holds
// only until another id is added, since the vector may then reallocate.
EventSystem::PointerState& EventSystem::Get(int id) {
    for (PointerState& p : pointers)
        if (p.id == id) return p;
    PointerState p{id, {}, true};
    p.data.pointerId = id;
    pointers.push_back(p);
    return pointers.back();
}

const PointerEventData* EventSystem::Pointer(int id) const {
    for (const PointerState& p : pointers)
        if (p.id == id) return &p.data;
    return nullptr;
}

void EventSystem::Handle(const UiInputEvent& e) {
    switch (e.type) {
        case UiInputEvent::Type::Down: Down(Get(e.pointerId), e.position); break;
        case UiInputEvent::Type::Move: Move(Get(e.pointerId), e.position); break;
        case UiInputEvent::Type::Up: Up(Get(e.pointerId), e.position, false); break;
        case UiInputEvent::Type::Cancel: {
            PointerState& p = Get(e.pointerId);
            // A cancel carries no position, so the pointer's last known one is used.
            Up(p, p.data.position, true);
            break;
        }
        case UiInputEvent::Type::Scroll: {
            PointerState& p = Get(-1);
            p.data.position = e.position;
            p.data.scrollDelta = e.scroll;
            ExecutePointerEvent(HitObject(e.position), kScroll, &PointerHandler::OnScroll, p.data);
            layoutFresh = false;
            break;
        }
        case UiInputEvent::Type::Text:
            if (InputField* f = focused.Get()) f->ProcessText(e.text);
            break;
        case UiInputEvent::Type::Key:
            // A key goes straight to the focused field, without a raycast; if the focus went away
            // after queueing, it is dropped.
            if (InputField* f = focused.Get()) f->ProcessKey(e.key);
            break;
    }
}

GameObject* EventSystem::HitObject(Vec2 pos) {
    UiRaycastHit hit;
    return First(pos, hit) ? hit.gameObject : nullptr;
}

void EventSystem::Down(PointerState& p, Vec2 pos) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    d.pressPosition = pos;
    d.pressed = true;
    d.dragging = false;
    d.eligibleForClick = true;
    d.scrollDelta = {0, 0};
    GameObject* hit = HitObject(pos);
    d.pointerCurrentRaycast = hit;
    // Hover is updated before the press is delivered, so a touch, which has no earlier hover,
    // enters an object before pressing it.
    EnterExit(d, hit);

    // A press away from the focused field ends its edit.
    if (InputField* f = focused.Get(); f && !(hit && hit->transform().IsChildOf(&f->transform()))) f->DeactivateInputField();

    Ref<GameObject> hitRef(hit);
    GameObject* press = ExecutePointerEvent(hit, kPointerDown, &PointerHandler::OnPointerDown, d);
    hit = hitRef.Get();  // a handler may have destroyed it
    // When nothing takes the press itself, the nearest click handler becomes the pressed object,
    // so a control that only handles clicks can still be matched in Up.
    if (!press) press = FindPointerHandler(hit, kPointerClick);
    double now = Time::UnscaledTime();
    if (press && press == d.pointerPress.Get() && now - d.clickTime < 0.3)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = hit;
    // The drag target is fixed at press time from the kDrag bit alone, and keeps receiving the
    // drag after the pointer leaves it.
    d.pointerDrag = FindPointerHandler(hit, kDrag);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecutePointerEvent(drag, kInitializePotentialDrag, &PointerHandler::OnInitializePotentialDrag, d);
    layoutFresh = false;
}

void EventSystem::Move(PointerState& p, Vec2 pos) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    // Touches hover only while they touch.
    if (p.id < 0 || d.pressed) {
        GameObject* hit = HitObject(pos);
        d.pointerCurrentRaycast = hit;
        EnterExit(d, hit);
    }
    if (!d.pressed) return;
    GameObject* drag = d.pointerDrag.Get();
    // Distance is measured from the press, not the last move, so slow drags add up. With the
    // default threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
    // away. That same move also sends the first OnDrag below.
    if (drag && !d.dragging && glm::length(pos - d.pressPosition) >= dragThreshold) {
        ExecutePointerEvent(drag, kBeginDrag, &PointerHandler::OnBeginDrag, d);
        d.dragging = true;
        // A drag takes the press away from a control that does not drag.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            ExecutePointerEvent(press, kPointerUp, &PointerHandler::OnPointerUp, d);
            d.pointerPress.Reset();
            d.eligibleForClick = false;
        }
        layoutFresh = false;
    }
    // Tested again because OnBeginDrag may have destroyed the target.
    if (d.dragging && d.pointerDrag) {
        ExecutePointerEvent(d.pointerDrag.Get(), kDrag, &PointerHandler::OnDrag, d);
        layoutFresh = false;
    }
}

// Ends a press in the order pointer up, click or drop, end drag. A cancel has no hit, so it gives
// neither click nor drop, but the pressed and dragged objects still get their closing calls.
void EventSystem::Up(PointerState& p, Vec2 pos, bool cancelled) {
    PointerEventData& d = p.data;
    // A release or cancel without a press is ignored.
    if (!d.pressed) return;
    d.delta = pos - d.position;
    d.position = pos;
    Ref<GameObject> hitRef = cancelled ? nullptr : HitObject(pos);
    d.pointerCurrentRaycast = hitRef;
    Ref<GameObject> press = d.pointerPress;
    if (press) ExecutePointerEvent(press.Get(), kPointerUp, &PointerHandler::OnPointerUp, d);
    // Looked up after OnPointerUp ran, so a hit destroyed there yields no click.
    Ref<GameObject> clickTarget = FindPointerHandler(hitRef.Get(), kPointerClick);
    // A click needs the release to resolve to the object that took the press. Drop is tried only
    // when there was no click.
    if (!cancelled && press && press == clickTarget && d.eligibleForClick) {
        clicked = true;
        lastClickTarget = clickTarget;
        ExecutePointerEvent(clickTarget.Get(), kPointerClick, &PointerHandler::OnPointerClick, d);
    } else if (!cancelled && d.dragging) {
        ExecutePointerEvent(hitRef.Get(), kDrop, &PointerHandler::OnDrop, d);
    }
    if (d.dragging && d.pointerDrag) ExecutePointerEvent(d.pointerDrag.Get(), kEndDrag, &PointerHandler::OnEndDrag, d);
    // The press state is cleared after the calls above, so OnDrop and OnEndDrag still see dragging
    // as true.
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    // A lifted or cancelled finger hovers over nothing; the mouse keeps its hover after a release.
    if (p.id >= 0 || cancelled) EnterExit(d, nullptr);
    layoutFresh = false;
}

// Calls go to the objects of the chain themselves instead of climbing to one taker. Moving from
// Panel/A to Panel/B exits A and enters B, while Panel, common to both, hears nothing.
void EventSystem::EnterExit(PointerEventData& d, GameObject* now) {
    GameObject* old = d.pointerEnter.Get();
    if (old == now) return;
    // Exit the old chain up to the common parent, then enter the new one from the top.
    std::vector<Ref<GameObject>> exits, enters;
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent())
        if (!now || !now->transform().IsChildOf(t)) exits.emplace_back(&t->gameObject());
    for (Transform* t = now ? &now->transform() : nullptr; t; t = t->parent())
        if (!old || !old->transform().IsChildOf(t)) enters.emplace_back(&t->gameObject());
    // Stored before the calls, so handlers already see the new object.
    d.pointerEnter = now;
    for (auto& r : exits)
        if (GameObject* g = r.Get())
            for (const auto& c : g->Components())
                if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && (h->HandledPointerEvents() & kPointerExit))
                    h->OnPointerExit(d);
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        if (GameObject* g = it->Get())
            for (const auto& c : g->Components())
                if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && (h->HandledPointerEvents() & kPointerEnter))
                    h->OnPointerEnter(d);
}

// Callers may have changed the scene since the last batch, so the layout is prepared anew.
void EventSystem::RaycastAll(Vec2 screen, std::vector<UiRaycastHit>& out) {
    layoutFresh = false;
    Collect(screen, out);
}

void EventSystem::Collect(Vec2 screen, std::vector<UiRaycastHit>& out) {
    out.clear();
    UiSystem& ui = UiSystem::Get();
    // While a batch of events is handled the layout is redone only after handlers ran.
    if (!layoutFresh) {
        ui.PrepareLayout();
        layoutFresh = true;
    }
    const std::vector<Canvas*>& canvases = ui.CanvasesInDrawOrder();
    // Both loops run against the draw order, so the first hit added is the one drawn last.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const auto& list = canvas->DrawList();
        Vec2 canvasPoint = canvas->ScreenToCanvas(screen);
        for (auto item = list.rbegin(); item != list.rend(); ++item) {
            Graphic* g = item->graphic;
            if (!item->blocksRaycasts || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
            // The clip rectangle is in canvas space, unlike the tests below, which take the screen
            // point.
            if (item->clipped && !item->clip.Contains(canvasPoint)) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), screen)) continue;
            if (!g->IsRaycastLocationValid(screen)) continue;
            bool valid = true;
            // A filter on the graphic or any ancestor can refuse the point; the first refusal ends
            // both loops.
            for (Transform* t = &g->transform(); t && valid; t = t->parent())
                for (const auto& c : t->gameObject().Components())
                    if (auto* f = dynamic_cast<RaycastFilter*>(c.get()); f && c->isActiveAndEnabled() && !f->IsRaycastLocationValid(screen)) {
                        valid = false;
                        break;
                    }
            if (!valid) continue;
            out.push_back({g, canvas, &g->gameObject()});
        }
    }
}

bool EventSystem::Raycast(Vec2 screen, UiRaycastHit& hit) {
    layoutFresh = false;
    return First(screen, hit);
}

bool EventSystem::First(Vec2 screen, UiRaycastHit& hit) {
    // Collects every hit, though only the first is used; the shared buffer is overwritten by the
    // next query.
    Collect(screen, hitScratch);
    if (hitScratch.empty()) return false;
    hit = hitScratch.front();
    return true;
}

GameObject* EventSystem::ObjectUnder(Vec2 screen) {
    layoutFresh = false;
    return HitObject(screen);
}

// Answers from the hover state of the last handled event, without a new raycast; an id never seen
// gives false.
bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* d = Pointer(id);
    return d && d->pointerEnter;
}

bool EventSystem::Click(Vec2 screen, int pointerId) {
    // Input already waiting is handled first, so its clicks cannot count as the result of this
    // one.
    ProcessNow();
    clicked = false;
    lastClickTarget.Reset();
    PointerDown(screen, pointerId);
    PointerUp(screen, pointerId);
    ProcessNow();
    return clicked;
}

bool EventSystem::ClickObject(GameObject& object) {
    auto* rt = dynamic_cast<RectTransform*>(&object.transform());
    if (!rt || !object.activeInHierarchy()) {
        Log::Error("UI", "'{}' cannot be clicked: it is not an active UI object", object.name());
        return false;
    }
    // The centre is read from the rectangle, so pending layout has to be applied first.
    UiSystem::Get().PrepareLayout();
    layoutFresh = true;
    Vec2 at = RectTransformUtility::ScreenCenter(*rt);
    // The handler may sit on an ancestor: clicking a label inside a button expects the button.
    GameObject* wanted = FindPointerHandler(&object, kPointerClick);
    Ref<GameObject> keep(&object);
    bool any = Click(at, -1);
    bool ok = any && wanted && lastClickTarget.Get() == wanted;
    if (ok && keep) {
        // A click that reached a control that ignores it did nothing.
        for (const auto& c : wanted->Components())
            if (auto* sel = dynamic_cast<Selectable*>(c.get()); sel && !sel->IsInteractable()) {
                Log::Warning("UI", "'{}' was clicked but is not interactable", keep->name());
                return false;
            }
    }
    if (!ok) {
        // Raycasts again after the click to name what lies at the point now; if nothing does, the
        // object that took the click is named.
        GameObject* hit = keep ? HitObject(at) : nullptr;
        Log::Warning("UI", "a click at ({:.0f}, {:.0f}) for '{}' reached '{}'", at.x, at.y, keep ? keep->name() : std::string("?"),
                     hit ? hit->name() : (any && lastClickTarget ? lastClickTarget->name() : std::string("nothing")));
    }
    return ok;
}

bool EventSystem::ClickPath(std::string_view path) {
    GameObject* g = GameObject::Find(path);
    if (!g) {
        Log::Error("UI", "no active object at '{}' to click", path);
        return false;
    }
    return ClickObject(*g);
}

Vec2 EventSystem::CanvasToScreen(const Canvas& canvas, Vec2 canvasPoint) { return canvas.CanvasToScreen(canvasPoint); }

InputField* EventSystem::focusedInput() const { return focused.Get(); }
void EventSystem::SetFocusedInput(InputField* field) {
    // The old field is ended while it still holds the focus. Passing null just drops the focus,
    // and setting the same field again does not end its edit.
    if (InputField* old = focused.Get(); old && old != field) old->DeactivateInputField();
    focused = field;
}

}  // namespace eng

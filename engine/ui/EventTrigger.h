/*
 * Routes pointer events on one object to listener lists kept per event type. Listeners are added
 * through On or AddListener, and each pointer override passes its event with the matching type to
 * Fire. The mask member is what HandledPointerEvents reports as the events this object takes.
 */
#pragma once
// Callbacks per pointer event on one object (touch buttons held down, drags), without a control.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <vector>

namespace eng {

// The values match the usual editor numbering.
enum class EventTriggerType : uint8_t {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    // The values jump from 7 to 13, so they are not dense and cannot directly index an array of
    // ten lists.
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public Component, public PointerHandler {
public:
    using Callback = UiEvent<PointerEventData&>;

    // The callback list of one event type, made on first use.
    Callback& On(EventTriggerType type);
    Callback::Id AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
        return On(type).AddListener(std::move(fn));
    }

    uint32_t HandledPointerEvents() const override { return mask; }
    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
    static uint32_t MaskOf(EventTriggerType type);

    // The callback sits behind a pointer, so its address stays the same when the vector grows. A
    // reference handed out by On therefore outlives later additions of other types.
    struct Entry {
        EventTriggerType type;
        std::unique_ptr<Callback> callback;
    };
    std::vector<Entry> entries;
    // Zero means no events are reported as handled.
    uint32_t mask = 0;
};

}  // namespace eng

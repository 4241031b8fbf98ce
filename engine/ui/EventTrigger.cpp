/*
 * Keeps at most one callback per event type, created on first request by On, which also adds the
 * type's handler bits to mask. Fire invokes the callback stored for a type and does nothing when
 * there is none.
 */
#include "engine/ui/EventTrigger.h"

namespace eng {

uint32_t EventTrigger::MaskOf(EventTriggerType type) {
    switch (type) {
        case EventTriggerType::PointerEnter: return kPointerEnter;
        case EventTriggerType::PointerExit: return kPointerExit;
        case EventTriggerType::PointerDown: return kPointerDown;
        case EventTriggerType::PointerUp: return kPointerUp;
        case EventTriggerType::PointerClick: return kPointerClick;
        case EventTriggerType::Drag: return kDrag | kInitializePotentialDrag;
        case EventTriggerType::Drop: return kDrop;
        case EventTriggerType::Scroll: return kScroll;
        // EventSystem picks the drag target by kDrag, so begin and end triggers claim that bit
        // too.
        case EventTriggerType::BeginDrag: return kBeginDrag | kDrag;
        case EventTriggerType::EndDrag: return kEndDrag | kDrag;
    }
    return 0;
}

EventTrigger::Callback& EventTrigger::On(EventTriggerType type) {
    for (Entry& e : entries)
        if (e.type == type) return *e.callback;
    // Held by pointer, so references handed out earlier survive the vector growing.
    entries.push_back({type, std::make_unique<Callback>()});
    mask |= MaskOf(type);
    return *entries.back().callback;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].type == type) {
            entries[i].callback->Invoke(e);
            return;
        }
}

}  // namespace eng

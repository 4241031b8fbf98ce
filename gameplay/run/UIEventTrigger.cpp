/*
 * Passes each drag flag it receives straight to the event bus.
 */
#include "gameplay/run/UIEventTrigger.h"

#include "core/EventBus.h"
#include "core/EventNames.h"

void UIEventTrigger::OnDrargUITrigger(bool dragging) {
    EventBus::Instance().Broadcast(Events::OnDragUI, dragging);
}

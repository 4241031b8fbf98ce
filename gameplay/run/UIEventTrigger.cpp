#include "gameplay/run/UIEventTrigger.h"

#include "core/EventBus.h"

void UIEventTrigger::OnDrargUITrigger(bool dragging) {
    (void)dragging;
}

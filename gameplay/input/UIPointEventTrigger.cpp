#include "gameplay/input/UIPointEventTrigger.h"

void UIPointEventTrigger::OnPointerDown(eng::PointerEventData&) { PointerDown(); }
void UIPointEventTrigger::OnPointerUp(eng::PointerEventData&) { PointerUp(); }
void UIPointEventTrigger::PointerDown() {}
void UIPointEventTrigger::PointerUp() {}

#pragma once
// On each HUD touch button: presses and releases the input's buttons and completes the guide
// steps that teach them.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "gameplay/input/TouchButtonType.h"

class UIPointEventTrigger : public eng::Component, public eng::PointerHandler {
public:
    TouchButtonType btnType = TouchButtonType::None;
    bool hornOn = false;

    uint32_t HandledPointerEvents() const override { return eng::kPointerDown | eng::kPointerUp; }
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    // The same without an event (keyboard stand-ins, tests).
    void PointerDown();
    void PointerUp();
};

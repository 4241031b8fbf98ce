#pragma once
// An on/off control. Its graphic (the checkmark) shows while on. In a group, turning one on
// turns the others off, and the group may forbid turning the last one off.

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {


class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return groupRef.Get(); }
    void SetGroup(ToggleGroup* g);

    uint32_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEventData&) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUi(ComponentRegistry&);
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);

    bool on = true;
    Ref<ToggleGroup> groupRef;
};

}  // namespace eng

#pragma once
// Implemented by components that react to pointers; HandledPointerEvents says which calls an
// object takes, so that events bubble up to the nearest object that takes them.

#include <cstdint>

namespace eng {

struct PointerEventData;

enum PointerEventMask : uint32_t {
    kPointerEnter = 1 << 0,
    kPointerExit = 1 << 1,
    kPointerDown = 1 << 2,
    kPointerUp = 1 << 3,
    kPointerClick = 1 << 4,
    kInitializePotentialDrag = 1 << 5,
    kBeginDrag = 1 << 6,
    kDrag = 1 << 7,
    kEndDrag = 1 << 8,
    kDrop = 1 << 9,
    kScroll = 1 << 10,
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual uint32_t HandledPointerEvents() const = 0;

    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnDrop(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
};

}  // namespace eng

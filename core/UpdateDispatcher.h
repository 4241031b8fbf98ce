#pragma once
// Per-frame callbacks for plain classes, on an object that survives scene loads. A callback added
// or removed while the list runs takes effect from the next frame.

#include "core/Multicast.h"
#include "engine/scene/Component.h"

#include <functional>

class UpdateDispatcher : public eng::Component {
public:
    ListenerId AddUpdate(std::function<void()> callback) { return onUpdate.Add(std::move(callback)); }
    template <class O, class C>
    ListenerId AddUpdate(O* owner, void (C::*method)()) {
        return onUpdate.Add(owner, method);
    }
    void RemoveUpdate(ListenerId id) { onUpdate.Remove(id); }
    // Removes the last occurrence of owner's method; an absent one changes nothing.
    template <class O, class C>
    void RemoveUpdate(O* owner, void (C::*method)()) {
        onUpdate.Remove(owner, method);
    }
    size_t UpdateCount() const { return onUpdate.Count(); }

    void Awake() override;
    void Update() override;

private:
    Multicast<> onUpdate;
};

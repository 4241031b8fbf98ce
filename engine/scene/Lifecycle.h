#pragma once
// Delivers the component calls in the order DESIGN.md gives: Awake and OnEnable at once when an
// object becomes active, Start before the first update, the per-frame lists, and the deferred
// destruction at the frame's end.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Object;

class Lifecycle {
public:
    // Object activation changes (called by GameObject / Component).
    void Activate(Component& c);
    void Deactivate(Component& c, bool stopRoutines);

    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // A component joins or leaves an object: the per-frame lists keep room for every component
    // that exists (twice over, for the holes of one frame), so enabling pooled ones mid-run
    // never grows them.
    void Attached(const Component& c);
    void Detached(const Component& c);

    void MarkForDestroy(Object* object);
    void FlushDestroyed();
    // Destroys a whole object tree now (scene unload, teardown).
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);

    size_t UpdateCount() const { return lists[0].size() - size_t(holes[0]); }
    bool HasPendingDestroys() const { return !destroyQueue.empty(); }

private:
    void Enlist(Component& c);
    void Delist(Component& c);
    void Compact(int list);
    void ForgetPendingStart(Component& c);
    void Run(int list, void (Component::*fn)());

    std::vector<Component*> lists[3];  // Update, FixedUpdate, LateUpdate
    int holes[3] = {0, 0, 0};
    size_t existing[3] = {0, 0, 0};  // components with each list's callback
    int iterating[3] = {0, 0, 0};
    std::vector<Component*> pendingStart;
    // Slot and generation, so an object freed meanwhile (its parent destroyed at once) is skipped.
    std::vector<std::pair<uint32_t, uint32_t>> destroyQueue;
};

}  // namespace eng

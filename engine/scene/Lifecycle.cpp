/*
 * Delivers component callbacks in order, from Awake and OnEnable through Start and the per-frame
 * calls to OnDisable and OnDestroy. Activate enlists a component and queues it for Start; the Run
 * passes skip it until RunPendingStarts has started it. Components that leave a list become null
 * holes, so indices stay valid while a pass is walking. Queued destruction, flushed later, and
 * immediate destruction end in the same teardown methods.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace eng {
namespace {
// The position here is the index into lists, listIndex, existing and holes, and the number passed
// to Run: 0 Update, 1 FixedUpdate, 2 LateUpdate.
constexpr uint8_t kListBits[3] = {kCallUpdate, kCallFixedUpdate, kCallLateUpdate};
}

void Lifecycle::Activate(Component& c) {
    if (c.destroying) return;
    // Awake comes once, even for a disabled component, as enabledSelf is checked only below. The
    // flag is set first so that a nested Activate does not repeat it.
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
        if (c.destroying || !c.owner->activeInHierarchy()) return;
    }
    // If Awake turned the component off and on again, the nested Activate has already delivered
    // OnEnable, and enableCalled stops a second one here.
    if (!c.enabledSelf || c.enableCalled || dynamic_cast<Transform*>(&c)) return;
    // Set and enlisted before OnEnable, so a component that disables itself there is delisted and
    // gets its OnDisable.
    c.enableCalled = true;
    Enlist(c);
    if (!c.started && !c.pendingStart) {
        c.pendingStart = true;
        pendingStart.push_back(&c);
    }
    c.OnEnable();
}

void Lifecycle::Deactivate(Component& c, bool stopRoutines) {
    // Must precede the early return: a component disabled by SetEnabled has no OnDisable owed but
    // may still have routines running.
    if (stopRoutines) Engine::Current().Routines().StopAll(c);
    if (!c.enableCalled) return;
    c.enableCalled = false;
    Delist(c);
    c.OnDisable();
}

void Lifecycle::Attached(const Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (!(c.callMask & kListBits[l])) continue;
        const size_t room = 2 * ++existing[l];
        // Keeps room for twice the attached components, as one that is disabled and re-enabled
        // before compaction takes a hole plus a new slot. With capacity 4, a third component needs
        // 6 and reserves max(6, 8) = 8; doubling keeps repeated growth cheap.
        if (room > lists[l].capacity()) lists[l].reserve(std::max(room, 2 * lists[l].capacity()));
    }
}

void Lifecycle::Detached(const Component& c) {
    for (int l = 0; l < 3; ++l)
        if ((c.callMask & kListBits[l]) && existing[l] > 0) --existing[l];
}

void Lifecycle::Enlist(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (!(c.callMask & kListBits[l]) || c.listIndex[l] >= 0) continue;
        c.listIndex[l] = int32_t(lists[l].size());
        lists[l].push_back(&c);
    }
}

void Lifecycle::Delist(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (c.listIndex[l] < 0) continue;
        lists[l][size_t(c.listIndex[l])] = nullptr;
        c.listIndex[l] = -1;
        // The hole is closed before the next pass, so removing many components stays linear.
        ++holes[l];
    }
}

// Removes the holes left by disabled components, keeping the order of the rest.
void Lifecycle::Compact(int l) {
    if (!holes[l]) return;
    auto& v = lists[l];
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i]) continue;
        // The stored index must follow the move, or a later Delist would clear another component's
        // slot. In {A, null, C}, C goes from 2 to 1.
        v[i]->listIndex[l] = int32_t(out);
        v[out++] = v[i];
    }
    v.resize(out);
    holes[l] = 0;
}

void Lifecycle::Run(int l, void (Component::*fn)()) {
    // A callback may start a nested pass over the same list; closing holes then would shift
    // entries under the outer one.
    if (!iterating[l]) Compact(l);
    ++iterating[l];
    auto& v = lists[l];
    // Components enlisted during the pass wait for the next one.
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (c && c->started && !c->destroying) (c->*fn)();
    }
    if (--iterating[l] == 0) Compact(l);
}

void Lifecycle::RunPendingStarts() {
    // Start may enable further components; they start in the same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (!c) continue;
        // Cleared even when Start is skipped below, so a component disabled before its Start is
        // queued again when next enabled.
        c->pendingStart = false;
        if (c->destroying || c->started || !c->enableCalled) continue;
        // Set before the call, so re-enabling itself inside Start does not queue it again.
        c->started = true;
        c->Start();
    }
    pendingStart.clear();
}

void Lifecycle::RunFixedUpdate() { Run(1, &Component::FixedUpdate); }
void Lifecycle::RunUpdate() { Run(0, &Component::Update); }
void Lifecycle::RunLateUpdate() { Run(2, &Component::LateUpdate); }

void Lifecycle::MarkForDestroy(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        if (g->destroying) return;
        // Marking does not set destroying, so callbacks go on until the flush and a second Destroy
        // queues a second entry, which no longer resolves once the first is handled.
        destroyQueue.emplace_back(g->SlotIndex(), g->SlotGeneration());
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroying) return;
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Scene", "a Transform cannot be destroyed on its own; destroy '{}' instead", c->name());
            return;
        }
        destroyQueue.emplace_back(c->SlotIndex(), c->SlotGeneration());
    }
}

void Lifecycle::FlushDestroyed() {
    // Destroying may destroy more (OnDestroy handlers); loop until nothing is left. Each queued
    // object is re-resolved, since an earlier destruction may already have taken it.
    while (!destroyQueue.empty()) {
        // OnDestroy handlers append to destroyQueue, so walk a swapped-out batch and leave new
        // entries for the next round.
        std::vector<std::pair<uint32_t, uint32_t>> ids;
        ids.swap(destroyQueue);
        for (auto [slot, gen] : ids) {
            Object* o = Object::Resolve(slot, gen);
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o))
                DestroyNow(*g);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(*c);
        }
    }
}

namespace {
void CollectTree(GameObject& g, std::vector<GameObject*>& out) {
    out.push_back(&g);
    for (Transform* c : g.transform().Children()) CollectTree(c->gameObject(), out);
}
}  // namespace

void Lifecycle::DestroyNow(GameObject& root) {
    if (root.destroying) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    // Mark the whole tree before any callback, so a handler that destroys a member of it returns
    // at once and name lookups skip it.
    for (GameObject* g : tree) {
        g->destroying = true;
        g->transformComponent->objectLive = false;
    }

    // First every OnDisable, then every OnDestroy, parents before children.
    for (auto& r : refs) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (size_t i = 0; i < g->components.size(); ++i) Deactivate(*g->components[i], true);
        g->activeInTree = false;
    }
    for (auto& r : refs) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (size_t i = 0; i < g->components.size(); ++i) {
            Component* c = g->components[i].get();
            if (c->destroying) continue;
            c->destroying = true;
            // OnDestroy is owed only where Awake ran. Transforms are marked awoken at
            // construction, hence the extra test.
            if (c->awoken && !dynamic_cast<Transform*>(c)) c->OnDestroy();
        }
    }
    // pendingStart holds raw pointers; clear them after the last handler and before the components
    // are freed.
    for (auto& r : refs) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (auto& c : g->components) {
            ForgetPendingStart(*c);
            Detached(*c);
        }
    }

    // Only the top of the tree needs unlinking, from its parent or from the scene's root list; the
    // rest goes with it.
    GameObject* top = root.transform().parent() ? nullptr : &root;
    if (Transform* p = root.transform().parent()) {
        auto& sib = p->children;
        sib.erase(std::find(sib.begin(), sib.end(), &root.transform()));
        root.transform().parentTransform = nullptr;
    } else if (top && top->scene()) {
        top->scene()->RemoveRoot(top);
    }
    // Children before parents, so no object outlives the scene entry of its parent.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* g = it->Get();
        if (!g) continue;
        // The collected children are already freed, so drop the pointers to them before this
        // object goes.
        g->transform().children.clear();
        if (Scene* s = g->scene()) s->Take(g).reset();
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.destroying) return;
    Deactivate(c, true);
    c.destroying = true;
    if (c.awoken) c.OnDestroy();
    ForgetPendingStart(c);
    Detached(c);
    GameObject& g = *c.owner;
    // Erasing frees c, so it comes last. The position is looked up only now because the handlers
    // may have changed the list.
    auto it = std::find_if(g.components.begin(), g.components.end(), [&](auto& p) { return p.get() == &c; });
    if (it != g.components.end()) g.components.erase(it);
}

void Lifecycle::ForgetPendingStart(Component& c) {
    if (!c.pendingStart) return;
    c.pendingStart = false;
    // From the back: teardown goes newest first, and the newest wait at the end.
    auto it = std::find(pendingStart.rbegin(), pendingStart.rend(), &c);
    // Null the entry instead of erasing it, since RunPendingStarts may be walking the queue by
    // index.
    if (it != pendingStart.rend()) *it = nullptr;
}

}  // namespace eng

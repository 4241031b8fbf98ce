#pragma once
// A multicast callback list whose handler list is immutable: every add or remove builds a new list,
// and an invocation walks the list it started with. So a handler added or removed while the list
// runs takes effect from the next invocation, a handler may remove itself or clear the list, and
// nested invocations run to completion. An invocation allocates nothing.
//
// Handlers are removed by the id Add answered, or by owner and member function (the last matching
// occurrence), or all of one owner at once. A handler whose owner is a scene object or component is
// skipped once that owner is destroyed, so a listener that forgot to remove itself is never called
// on a dead object.

#include "engine/scene/Object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

struct ListenerId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

// Identity of a member function bound to an owner, for removal without keeping an id.
struct MethodKey {
    const std::type_info* type = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};

    template <class M>
    static MethodKey Of(M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(MethodKey::bytes), "unexpected member function pointer size");
        MethodKey key;
        key.type = &typeid(M);
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }
    bool operator==(const MethodKey& o) const {
        return type && o.type && *type == *o.type && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
};

template <class... A>
class Multicast {
public:
    using Fn = std::function<void(const A&...)>;

    ListenerId Add(Fn fn) { return Push(std::move(fn), nullptr, nullptr, {}); }

    // fn runs only while owner lives (when owner is a scene object or component).
    template <class O>
    ListenerId AddOwned(O* owner, Fn fn) {
        return Push(std::move(fn), owner, Watched(owner), {});
    }

    template <class O, class C, class... P>
    ListenerId Add(O* owner, void (C::*method)(P...)) {
        static_assert(std::is_base_of_v<C, O>, "the method must belong to the owner's class");
        static_assert(sizeof...(P) == sizeof...(A) && (std::is_same_v<std::decay_t<P>, A> && ...),
                      "the method's parameters must match the list's argument types");
        if (!owner || !method) return {};
        return Push([owner, method](const A&... args) { (owner->*method)(args...); }, owner, Watched(owner),
                    MethodKey::Of(method));
    }

    bool Remove(ListenerId id) {
        return id && RemoveLastWhere([id](const Handler& h) { return h.id == id.value; });
    }
    // Removes the last occurrence of owner's method.
    template <class O, class C, class... P>
    bool Remove(O* owner, void (C::*method)(P...)) {
        const void* who = owner;
        MethodKey key = MethodKey::Of(method);
        return RemoveLastWhere([who, &key](const Handler& h) { return h.owner == who && h.method == key; });
    }
    // Removes every handler of owner (members and owned lambdas); answers how many.
    size_t RemoveOwner(const void* owner) {
        if (!handlers || !owner) return 0;
        List next;
        for (const Handler& h : *handlers)
            if (h.owner != owner) next.push_back(h);
        size_t removed = handlers->size() - next.size();
        if (removed) Replace(std::move(next));
        return removed;
    }
    void Clear() { handlers.reset(); }

    void Invoke(const A&... args) const {
        // The copy keeps this list alive even if a handler replaces or clears ours.
        std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.watchOwner && !eng::Object::Resolve(h.slot, h.generation)) continue;
            h.fn(args...);
        }
    }

    bool Empty() const { return !handlers; }
    size_t Count() const { return handlers ? handlers->size() : 0; }

private:
    struct Handler {
        uint64_t id = 0;
        const void* owner = nullptr;
        MethodKey method;
        bool watchOwner = false;
        uint32_t slot = 0;
        uint32_t generation = 0;
        Fn fn;
    };
    using List = std::vector<Handler>;

    template <class O>
    static const eng::Object* Watched(O* owner) {
        if constexpr (std::is_base_of_v<eng::Object, O>)
            return owner;
        else
            return nullptr;
    }

    ListenerId Push(Fn fn, const void* owner, const eng::Object* watched, MethodKey method) {
        if (!fn) return {};
        Handler h;
        h.id = nextId++;
        h.owner = owner;
        h.method = method;
        h.fn = std::move(fn);
        if (watched) {
            h.watchOwner = true;
            h.slot = watched->SlotIndex();
            h.generation = watched->SlotGeneration();
        }
        ListenerId id{h.id};
        List next = handlers ? *handlers : List{};
        next.push_back(std::move(h));
        Replace(std::move(next));
        return id;
    }

    template <class Pred>
    bool RemoveLastWhere(Pred pred) {
        if (!handlers) return false;
        for (size_t i = handlers->size(); i-- > 0;) {
            if (!pred((*handlers)[i])) continue;
            List next = *handlers;
            next.erase(next.begin() + std::ptrdiff_t(i));
            Replace(std::move(next));
            return true;
        }
        return false;
    }
    void Replace(List next) {
        if (next.empty())
            handlers.reset();
        else
            handlers = std::make_shared<const List>(std::move(next));
    }

    std::shared_ptr<const List> handlers;
    uint64_t nextId = 1;
};

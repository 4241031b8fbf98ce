#pragma once
// String-keyed events with zero to three typed arguments, all on the main thread. Each name holds
// one entry whose argument types are fixed by its first listener; a later listener or broadcast
// with other types is a programming error: it is logged and dropped, never called with a cast.
//
//   void OnEnable() override {
//       auto& bus = EventBus::Instance();
//       bus.AddListener(Events::AddScore, this, &U_Gameplay::OnAddScore);
//       bus.AddListener(Events::GameTimerCount, this, [this](float left) { ShowTimer(left); });
//   }
//   void OnDisable() override { EventBus::Instance().RemoveListeners(this); }
//
//   EventBus::Instance().Broadcast(Events::GameTimerCount, 12.5f);
//
// Listeners run in the order they were added. A listener added or removed during a broadcast takes
// effect from the next broadcast; nested broadcasts run to completion; a listener whose owning
// component is destroyed is skipped. Text arguments travel as std::string (a literal or
// string_view given to Broadcast becomes one).

#include "core/Multicast.h"
#include "core/Singleton.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace eventbus_detail {

// What an argument travels as: decayed, and every kind of text as std::string.
template <class U>
struct Carried {
    using type = std::decay_t<U>;
};
template <>
struct Carried<const char*> {
    using type = std::string;
};
template <>
struct Carried<char*> {
    using type = std::string;
};
template <>
struct Carried<std::string_view> {
    using type = std::string;
};
template <class U>
using CarriedT = typename Carried<std::decay_t<U>>::type;

template <class U>
decltype(auto) Carry(U&& value) {
    if constexpr (std::is_same_v<std::decay_t<U>, std::string>)
        return std::forward<U>(value);
    else if constexpr (std::is_same_v<CarriedT<U>, std::string>)
        return std::string(value);
    else
        return std::forward<U>(value);
}

template <class... A>
struct Signature {};

// Argument types of a callable's call operator (non-generic lambdas, std::function, function pointers).
template <class F>
struct CallArgs : CallArgs<decltype(&std::decay_t<F>::operator())> {};
template <class R, class... P>
struct CallArgs<R (*)(P...)> {
    using signature = Signature<std::decay_t<P>...>;
};
template <class R, class C, class... P>
struct CallArgs<R (C::*)(P...)> {
    using signature = Signature<std::decay_t<P>...>;
};
template <class R, class C, class... P>
struct CallArgs<R (C::*)(P...) const> {
    using signature = Signature<std::decay_t<P>...>;
};
template <class R, class C, class... P>
struct CallArgs<R (C::*)(P...) const noexcept> {
    using signature = Signature<std::decay_t<P>...>;
};
template <class R, class... P>
struct CallArgs<R (*)(P...) noexcept> {
    using signature = Signature<std::decay_t<P>...>;
};
template <class F>
using SignatureOf = typename CallArgs<std::decay_t<F>>::signature;

std::string TypeList(const std::type_info* const* types, size_t count);
template <class... A>
std::string Describe() {
    const std::type_info* types[] = {&typeid(A)..., nullptr};
    return TypeList(types, sizeof...(A));
}

}  // namespace eventbus_detail

class EventBus : public Singleton<EventBus> {
public:
    // A lambda or function; its parameter types fix the entry's types when it is the first.
    template <class F>
    ListenerId AddListener(std::string_view name, F&& handler) {
        return AddWith(name, eventbus_detail::SignatureOf<F>{}, nullptr, std::forward<F>(handler));
    }
    // A lambda owned by owner: skipped once the owner (a scene object or component) is destroyed,
    // and removed with RemoveListeners(owner).
    template <class O, class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    ListenerId AddListener(std::string_view name, O* owner, F&& handler) {
        return AddWith(name, eventbus_detail::SignatureOf<F>{}, owner, std::forward<F>(handler));
    }
    // A member function of owner; removable by the same pair.
    template <class O, class C, class... P>
    ListenerId AddListener(std::string_view name, O* owner, void (C::*method)(P...)) {
        auto* entry = EntryFor<std::decay_t<P>...>(name);
        return entry ? entry->actions.Add(owner, method) : ListenerId{};
    }

    // Removes the listener that AddListener answered with id.
    void RemoveListener(std::string_view name, ListenerId id);
    // Removes the last occurrence of owner's method on name.
    template <class O, class C, class... P>
    void RemoveListener(std::string_view name, O* owner, void (C::*method)(P...)) {
        auto it = listeners.find(name);
        if (it == listeners.end()) return;
        using Entry = Listener<std::decay_t<P>...>;
        if (!Matches<std::decay_t<P>...>(*it->second, name, "removal")) return;
        static_cast<Entry&>(*it->second).actions.Remove(owner, method);
    }
    // Removes every listener of owner on every event (the usual OnDisable line).
    void RemoveListeners(const void* owner);

    template <class... U>
    void Broadcast(std::string_view name, U&&... args) {
        static_assert(sizeof...(U) <= 3, "events carry at most three arguments");
        auto it = listeners.find(name);
        if (it == listeners.end()) return;
        if (!Matches<eventbus_detail::CarriedT<U>...>(*it->second, name, "broadcast")) return;
        static_cast<const Listener<eventbus_detail::CarriedT<U>...>&>(*it->second)
            .actions.Invoke(eventbus_detail::Carry(std::forward<U>(args))...);
    }

    // Drops every entry, types included.
    void Clear() { listeners.clear(); }

    bool HasEntry(std::string_view name) const { return listeners.find(name) != listeners.end(); }
    size_t ListenerCount(std::string_view name) const;

private:
    friend class Singleton<EventBus>;
    EventBus() = default;

    // The entry of one name. Its argument types never change once created.
    struct EventListener {
        const std::type_info* signature;
        std::string (*describe)();
        explicit EventListener(const std::type_info& s, std::string (*d)()) : signature(&s), describe(d) {}
        virtual ~EventListener() = default;
        virtual bool RemoveId(ListenerId id) = 0;
        virtual size_t RemoveOwner(const void* owner) = 0;
        virtual size_t Count() const = 0;
    };
    template <class... A>
    struct Listener final : EventListener {
        Multicast<A...> actions;
        Listener() : EventListener(typeid(eventbus_detail::Signature<A...>), &eventbus_detail::Describe<A...>) {}
        bool RemoveId(ListenerId id) override { return actions.Remove(id); }
        size_t RemoveOwner(const void* owner) override { return actions.RemoveOwner(owner); }
        size_t Count() const override { return actions.Count(); }
    };

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, std::unique_ptr<EventListener>, NameHash, std::equal_to<>>;

    template <class... A>
    bool Matches(const EventListener& entry, std::string_view name, const char* what) const {
        if (*entry.signature == typeid(eventbus_detail::Signature<A...>)) return true;
        ReportMismatch(name, what, eventbus_detail::Describe<A...>(), entry.describe());
        return false;
    }
    static void ReportMismatch(std::string_view name, const char* what, const std::string& given, const std::string& expected);

    // The entry for name with types A, created when missing; null (logged) when its types differ.
    template <class... A>
    Listener<A...>* EntryFor(std::string_view name) {
        static_assert(sizeof...(A) <= 3, "events carry at most three arguments");
        auto it = listeners.find(name);
        if (it == listeners.end()) it = listeners.emplace(std::string(name), std::make_unique<Listener<A...>>()).first;
        if (!Matches<A...>(*it->second, name, "listener")) return nullptr;
        return static_cast<Listener<A...>*>(it->second.get());
    }

    template <class... A, class Owner, class F>
    ListenerId AddWith(std::string_view name, eventbus_detail::Signature<A...>, Owner owner, F&& handler) {
        auto* entry = EntryFor<A...>(name);
        if (!entry) return {};
        typename Multicast<A...>::Fn fn(std::forward<F>(handler));
        if constexpr (std::is_same_v<Owner, std::nullptr_t>)
            return entry->actions.Add(std::move(fn));
        else
            return entry->actions.AddOwned(owner, std::move(fn));
    }

    Map listeners;
};

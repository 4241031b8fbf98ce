#pragma once
// A multicast callback list (clicks, value changes). Listeners may be added or removed while it
// fires, and a listener may even destroy the owner of the list: the dispatch holds the state.
//
//   button->onClick.AddListener([this] { OnStart(); });

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Id = uint32_t;
    using Fn = std::function<void(Args...)>;

    UiEvent() : state(std::make_shared<State>()) {}
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    Id AddListener(Fn fn) {
        Id id = ++state->nextId;
        state->slots.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(Id id) {
        for (Slot& s : state->slots)
            if (s.id == id) s.id = 0;
        Compact(*state);
    }
    void RemoveAllListeners() {
        for (Slot& s : state->slots) s.id = 0;
        Compact(*state);
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (const Slot& s : state->slots) n += s.id != 0;
        return n;
    }

    // Listeners added during the call wait for the next one.
    void Invoke(Args... args) {
        std::shared_ptr<State> keep = state;
        ++keep->depth;
        const size_t n = keep->slots.size();
        for (size_t i = 0; i < n; ++i) {
            Slot& s = keep->slots[i];  // a deque keeps references through push_back
            if (s.id != 0 && s.fn) s.fn(args...);
        }
        --keep->depth;
        Compact(*keep);
    }

private:
    struct Slot {
        Id id;
        Fn fn;
    };
    struct State {
        std::deque<Slot> slots;
        Id nextId = 0;
        int depth = 0;
    };
    static void Compact(State& s) {
        if (s.depth > 0) return;
        std::erase_if(s.slots, [](const Slot& slot) { return slot.id == 0; });
    }

    std::shared_ptr<State> state;
};

}  // namespace eng

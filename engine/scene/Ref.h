#pragma once
// The only way to keep an object or component across frames: reads null after its target is
// destroyed, even if the memory was reused.

#include "engine/scene/Object.h"

#include <type_traits>

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        if (target) {
            slot = static_cast<const Object*>(target)->SlotIndex();
            generation = static_cast<const Object*>(target)->SlotGeneration();
        } else {
            slot = 0;
            generation = 0;
        }
    }

    T* Get() const {
        if (generation == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot, generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    uint32_t slot = 0;
    uint32_t generation = 0;  // generations start at 1, so 0 means "never set"
};

}  // namespace eng

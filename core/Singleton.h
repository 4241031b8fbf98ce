#pragma once
// Lazily created plain service: the first Instance() builds T with its parameterless constructor.
//
//   class EventBus : public Singleton<EventBus> { friend class Singleton<EventBus>; EventBus() = default; ... };

#include "core/SingletonRegistry.h"

#include <memory>

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) {
            instance.reset(new T());
            SingletonRegistry::Track([] { instance.reset(); });
        }
        return *instance;
    }
    static bool HasInstance() { return instance != nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};

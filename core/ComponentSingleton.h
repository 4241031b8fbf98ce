#pragma once
// Singleton base of scene components. The first created T registers itself (Awake); Instance()
// makes an object named after the class when none is registered or the registered one is gone.
// Destroying any T forgets the stored instance, so the next Instance() builds a fresh object.
//
// A derived class that overrides Awake calls RegisterInstance() first.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

template <class T>
class ComponentSingleton : public eng::Component {
public:
    static T& Instance() {
        if (T* existing = instance.Get()) return *existing;
        eng::GameObject* object = eng::GameObject::Create(eng::ShortTypeName<T>());
        T* created = object->AddComponent<T>();
        instance = created;
        return *created;
    }
    // The registered instance, or null; never creates one (for teardown paths and optional users).
    static T* TryGetInstance() { return instance.Get(); }
    static bool HasInstance() { return instance.Get() != nullptr; }

    void Awake() override { RegisterInstance(); }

protected:
    ComponentSingleton() = default;
    // Any T going away clears the instance, whether or not it was the registered one. Done in the
    // destructor so a derived OnDestroy cannot forget it.
    ~ComponentSingleton() override { instance.Reset(); }

    virtual void RegisterInstance() { instance = static_cast<T*>(this); }

private:
    static inline eng::Ref<T> instance;
};

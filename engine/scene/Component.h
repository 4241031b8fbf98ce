#pragma once
// A behaviour attached to a GameObject. Override only the calls you need: the engine finds out at
// AddComponent which of Update / FixedUpdate / LateUpdate a type overrides and lists it only there.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

enum CallMask : uint8_t {
    kCallNone = 0,
    kCallUpdate = 1 << 0,
    kCallFixedUpdate = 1 << 1,
    kCallLateUpdate = 1 << 2,
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines run on this component: they pause with it never, they die when it is destroyed or
    // its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // The registered type name (or the demangled class name when unregistered).
    const std::string& TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;

    GameObject* owner = nullptr;
    const std::string* typeName = nullptr;
    uint8_t callMask = kCallNone;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable delivered and OnDisable owed
    bool destroying = false;
    bool pendingStart = false;
    int32_t listIndex[3] = {-1, -1, -1};  // positions in the per-call lists of the Lifecycle
};

// Which of the per-frame calls T overrides, found from the types of its member pointers.
template <class T>
constexpr uint8_t CallMaskOf() {
    uint8_t mask = kCallNone;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kCallFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kCallLateUpdate;
    return mask;
}

}  // namespace eng

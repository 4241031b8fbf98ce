/*
 * Forwards a component's calls to its GameObject, the Lifecycle or the RoutineScheduler. The owner
 * is null until the component is attached, so calls that read it, such as transform() or
 * SetEnabled with a changed value, cannot be made from a constructor.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name(); }

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return typeName ? *typeName : unknown;
}

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    // On an inactive object only the flag changes; Activate reads it once the object becomes
    // active and then decides about OnEnable.
    if (!owner->activeInHierarchy() || destroying) return;
    Lifecycle& life = Engine::Current().Lifecycles();
    if (value)
        life.Activate(*this);
    else
        life.Deactivate(*this, false);  // a disabled component keeps its routines, as engines do
}

bool Component::isActiveAndEnabled() const { return enabledSelf && owner->activeInHierarchy() && !destroying; }

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(*this); }

}  // namespace eng

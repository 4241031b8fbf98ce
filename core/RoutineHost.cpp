#include "core/RoutineHost.h"

#include "engine/scene/GameObject.h"

UpdateDispatcher& RoutineHost::dispatcher() {
    if (UpdateDispatcher* existing = host.Get()) return *existing;
    eng::GameObject* object = eng::GameObject::Create(eng::ShortTypeName<UpdateDispatcher>());
    UpdateDispatcher* created = object->AddComponent<UpdateDispatcher>();
    host = created;
    return *created;
}

eng::RoutineHandle RoutineHost::StartRoutine(eng::Routine routine) { return dispatcher().StartRoutine(std::move(routine)); }

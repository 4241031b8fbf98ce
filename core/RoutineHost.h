#pragma once
// A hidden object that survives scene loads, on which plain classes run routines and per-frame
// callbacks (the scene loader runs its load routine here so the load outlives the scene it replaces).

#include "core/Singleton.h"
#include "core/UpdateDispatcher.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>

class RoutineHost : public Singleton<RoutineHost> {
public:
    // The dispatcher object, made on first use (and again if an engine restart took it away).
    UpdateDispatcher& dispatcher();

    eng::RoutineHandle StartRoutine(eng::Routine routine);
    ListenerId AddUpdate(std::function<void()> callback) { return dispatcher().AddUpdate(std::move(callback)); }
    void RemoveUpdate(ListenerId id) { dispatcher().RemoveUpdate(id); }

private:
    friend class Singleton<RoutineHost>;
    RoutineHost() = default;

    eng::Ref<UpdateDispatcher> host;
};

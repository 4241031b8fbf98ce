#pragma once
// Resumes routines whose wait is over, once per frame after Update. A routine whose host is gone
// or inactive is destroyed without resuming.

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace eng {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component& host, Routine routine);
    void StopAll(const Component& host);
    void Tick();
    void Clear();
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        Ref<Component> host;
        Routine::Handle handle;
        std::shared_ptr<RoutineState> state;
    };
    std::vector<Entry> entries;
    bool ticking = false;
};

}  // namespace eng

#pragma once
// One asynchronous start-up step: started with a completion callback, which it calls once its
// work (an asset load, a remote request, a pack download) is over. Queues are steps too.

#include <functional>

class IProcessStep {
public:
    using Callback = std::function<void()>;

    virtual ~IProcessStep() = default;

    // Whether the step forgets its callbacks once it has finished.
    virtual bool AutoRelease() const = 0;
    virtual void Run(Callback onDone) = 0;
    virtual void Finish() = 0;
    virtual void ClearCallbacks() = 0;
};

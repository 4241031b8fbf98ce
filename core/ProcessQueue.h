#pragma once
// Steps run one after another, with progress 0..1 reported before each step and at the end.
// Steps enqueued while it runs join the same run. The queue keeps every step of a run alive
// until the next run or its own end, so a step may finish from inside its own Execute.

#include "core/IProcessStep.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class ProcessQueue : public IProcessStep {
public:
    using Progress = std::function<void(float)>;

    explicit ProcessQueue(Progress progress = {});

    void Enqueue(std::shared_ptr<IProcessStep> step);

    bool AutoRelease() const override { return true; }
    void Run(Callback onDone) override;
    void Finish() override;
    void ClearCallbacks() override;

    int Total = 0;
    Progress CompleteProcessChanged;
    // Kept for callers that listen for it; nothing raises it.
    Progress FailProcessChanged;

    size_t Pending() const { return Queue.size(); }

private:
    void RunNext();
    void Report(float progress);

    std::deque<std::shared_ptr<IProcessStep>> Queue;
    std::vector<std::shared_ptr<IProcessStep>> started;
    Callback done;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

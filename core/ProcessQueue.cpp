#include "core/ProcessQueue.h"

#include <algorithm>
#include <utility>

ProcessQueue::ProcessQueue(Progress progress) : CompleteProcessChanged(std::move(progress)) {}

void ProcessQueue::Enqueue(std::shared_ptr<IProcessStep> step) {
    if (step) Queue.push_back(std::move(step));
}

void ProcessQueue::Run(Callback onDone) {
    Total = static_cast<int>(Queue.size());
    started.clear();
    Report(0);
    done = std::move(onDone);
    RunNext();
}

void ProcessQueue::Finish() {
    Callback callback = done;
    if (AutoRelease()) {
        done = nullptr;
        CompleteProcessChanged = nullptr;
    }
    if (callback) callback();
}

void ProcessQueue::ClearCallbacks() {
    done = nullptr;
    CompleteProcessChanged = nullptr;
}

void ProcessQueue::RunNext() {
    if (Queue.empty()) {
        Report(1);
        Finish();
        return;
    }
    std::shared_ptr<IProcessStep> step = std::move(Queue.front());
    Queue.pop_front();
    started.push_back(step);
    const float remaining = static_cast<float>(Queue.size());
    const float n = static_cast<float>(Total);
    Report(Total == 0 ? 0.0f : std::clamp(1.0f - remaining / n, 0.0f, 1.0f));
    std::weak_ptr<int> alive = lifetime;
    step->Run([this, alive] {
        if (!alive.expired()) RunNext();
    });
}

void ProcessQueue::Report(float progress) {
    if (CompleteProcessChanged) CompleteProcessChanged(progress);
}

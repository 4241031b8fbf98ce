#include "core/ProcessStep.h"

#include <utility>

void ProcessStep::Run(Callback callback) {
    onDone = std::move(callback);
    Execute();
}

void ProcessStep::Finish() {
    // The callback may run the next step, which may end this step's owner: take it off first.
    Callback callback = onDone;
    if (AutoRelease()) onDone = nullptr;
    if (callback) callback();
}

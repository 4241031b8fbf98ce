#pragma once
// Base of the concrete steps: Run keeps the callback and starts Execute; Finish reports once
// (the callback is let go after the first call while AutoRelease answers true).
//
// Asynchronous work must not call back into a step that is gone: capture Alive() and check it.

#include "core/IProcessStep.h"

#include <memory>

class ProcessStep : public IProcessStep {
public:
    bool AutoRelease() const override { return true; }
    void Run(Callback onDone) override;
    void Finish() override;
    void ClearCallbacks() override { onDone = nullptr; }

protected:
    virtual void Execute() = 0;
    std::weak_ptr<int> Alive() const { return lifetime; }

    Callback onDone;

private:
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

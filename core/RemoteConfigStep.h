#pragma once
// Start-up step that waits for the remote configuration (offered; start-up requests it beside the
// queue instead).

#include "core/LoadingStep.h"

class RemoteConfigStep : public LoadingStep {
protected:
    void Execute() override;
};

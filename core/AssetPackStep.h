#pragma once
// Fetches one asset pack through the channel, unless it is already on the device. The channel may
// report progress codes many times; the first final code ends the step, and only once.

#include "core/ProcessStep.h"

#include <functional>
#include <string>

class AssetPackStep : public ProcessStep {
public:
    AssetPackStep(std::string padPackName, std::function<void(bool)> complete_cb);

    void OnResult(const std::string& code, const std::string& message);

    std::string padPackName;
    std::function<void(bool)> complete_cb;

protected:
    void Execute() override;

private:
    void End();

    bool ended = false;
};

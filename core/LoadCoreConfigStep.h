#pragma once
// Start-up step: the guide and core configuration assets, the police speed index, the device
// country and language, and the player's save sections.

#include "core/LoadingStep.h"
#include "data/CoreSoConfig.h"

#include <string>

class LoadCoreConfigStep : public LoadingStep {
public:
    // Where the asset loads from (the shipped one unless a test says otherwise).
    std::string address = CoreSoConfig::kAddress;

protected:
    void Execute() override;
};

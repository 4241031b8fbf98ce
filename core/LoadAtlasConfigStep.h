#pragma once
// Start-up step: the sprite-atlas configuration the screens take motorbike pictures from.

#include "core/LoadingStep.h"
#include "data/AtlasSoConfig.h"

#include <string>

class LoadAtlasConfigStep : public LoadingStep {
public:
    // Where the asset loads from (the shipped one unless a test says otherwise).
    std::string address = AtlasSoConfig::kAddress;

protected:
    void Execute() override;
};

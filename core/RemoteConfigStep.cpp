#include "core/RemoteConfigStep.h"

#include "data/RemoteConfigManager.h"

void RemoteConfigStep::Execute() {
    ReportText("Game Player Initialization...");
    ReportProgress(0.7f);
    std::weak_ptr<int> alive = Alive();
    RemoteConfigManager::Instance().Load([this, alive](const std::string&) {
        if (!alive.expired()) Finish();
    });
}

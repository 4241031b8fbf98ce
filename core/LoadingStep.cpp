/*
 * Sends start-up progress and text out as events, and reports a failed asset to both the log and
 * the player.
 */
#include "core/LoadingStep.h"

#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "platform/ToastGUI.h"

#include <fmt/format.h>

namespace {
constexpr float kFailToastSeconds = 10.0f;
}

void LoadingStep::ReportProgress(float p) { EventBus::Instance().Broadcast(Events::ProgressUpdate, p); }

void LoadingStep::ReportText(const std::string& t) { EventBus::Instance().Broadcast(Events::ProgressLoadingTxt, t); }

// Needs no step object, so a load's failure callback can call it even after the step is gone.
void LoadingStep::StopOnFailedAsset(std::string_view address) {
    Debugger::LogError(fmt::format("start-up stopped: the asset {} did not load", address));
    Vorlix::ToastGUI::Instance().ShowToast(fmt::format("Game data failed to load ({}). Please reinstall the game.", address),
                                           kFailToastSeconds);
}

#pragma once
// A start-up step that shows on the splash screen: progress and a line of text, by event.

#include "core/ProcessStep.h"

#include <string>
#include <string_view>

class LoadingStep : public ProcessStep {
public:
    void ReportProgress(float p);
    void ReportText(const std::string& t);

protected:
    // A start-up asset that will not load stops start-up: one error naming it, and the fallback
    // toast, since the splash screen cannot say so itself.
    static void StopOnFailedAsset(std::string_view address);
};

#pragma once
// The novice guide's steps (config/SORes/NoviceGuide_SO).

#include "data/GuideStep.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TutorialStep {
    std::string describe;
    GuideStep gStep;
    void Read(TableReader& r);
};

class NoviceGuide_SO {
public:
    static constexpr const char* kAddress = "config/SORes/NoviceGuide_SO";

    std::vector<TutorialStep> tutorialSteps;

    // The step of the first entry whose setpIndex is index; null when none is.
    const GuideStep* GetStep(GuideStepId index) const;
    const GuideStep* GetStep(int index) const { return GetStep(static_cast<GuideStepId>(index)); }

    void Read(TableReader& r);
    static std::shared_ptr<NoviceGuide_SO> FromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<NoviceGuide_SO> Load(const std::filesystem::path& path, std::string& error);
};

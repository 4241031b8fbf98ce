/*
 * Reads the guide's entries, each a description with a nested gStep object, and finds steps by id.
 * Reading goes from the list to TutorialStep::Read and on to GuideStep::Read.
 */
#include "data/NoviceGuide_SO.h"

#include "data/ConfigAsset.h"

void TutorialStep::Read(TableReader& r) {
    r.Read("describe", describe);
    const nlohmann::json& object = r.Object();
    auto it = object.find("gStep");
    // An entry without gStep keeps the default step, whose setpIndex is Step0, so GetStep(-1) can
    // match it.
    if (it == object.end()) return;
    if (!it->is_object()) {
        r.Complain("gStep", "an object");
        return;
    }
    // The nested reader gets the full path for its messages: "a" becomes "a.gStep".
    std::string at = r.Where().empty() ? "gStep" : r.Where() + ".gStep";
    TableReader inner(*it, r.Source(), std::move(at));
    gStep.Read(inner);
}

// The pointer refers into tutorialSteps, so it lasts only while that list is unchanged.
const GuideStep* NoviceGuide_SO::GetStep(GuideStepId index) const {
    for (const TutorialStep& step : tutorialSteps)
        if (step.gStep.setpIndex == index) return &step.gStep;
    return nullptr;
}

void NoviceGuide_SO::Read(TableReader& r) { r.ReadList("tutorialSteps", tutorialSteps); }

std::shared_ptr<NoviceGuide_SO> NoviceGuide_SO::FromJson(const nlohmann::json& j, std::string_view source) {
    return ConfigFromJson<NoviceGuide_SO>(j, source);
}

std::shared_ptr<NoviceGuide_SO> NoviceGuide_SO::Load(const std::filesystem::path& path, std::string& error) {
    return LoadConfigFile<NoviceGuide_SO>(path, error);
}

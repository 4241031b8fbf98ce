/*
 * Fills one shared bag and sends it at once as a "levels" event. Begin empties the bag and sets
 * the mode and level, so it has to run before a report adds its own keys. A start phase stores the
 * engine time that a later end phase subtracts.
 */
#include "platform/LevelEventReporter.h"

#include "core/Trel_GM.h"
#include "gameplay/run/GameStateData.h"
#include "platform/M_Sdk.h"

#include "engine/time/Time.h"

#include <cctype>

namespace {

std::string ModeName() {
    std::string name = ToString(GameStateData::gameMode);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

int LevelId() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    return gm ? gm->currentLevelID : 0;
}

}  // namespace

void LevelEventReporter::Begin() {
    eventItems.Clear();
    eventItems.Set("mode", ModeName());
    eventItems.Set("id", LevelId());
}

void LevelEventReporter::Report(const std::string& action) {
    Begin();
    eventItems.Set("action", action);
    M_Sdk::Track("levels", eventItems);
}

void LevelEventReporter::ReportPhase(LevelPhase phase) {
    Begin();
    const double now = eng::Time::TimeSinceStart();
    if (phase == LevelPhase::end) {
        eventItems.Set("level_end", 1);
        // A start at 12.5 and an end at 72.5 give 60 seconds.
        const float elapsed = static_cast<float>(now - levelBeginTime);
        if (GameStateData::missionCompleted) eventItems.Set("win_time", elapsed);
        eventItems.Set("level_time", elapsed);
    } else if (phase == LevelPhase::start) {
        eventItems.Set("level_begin", 1);
        levelBeginTime = now;
    }
    // Phases other than start and end send just the mode and id.
    M_Sdk::Track("levels", eventItems);
}

#pragma once
// The run's analytics event "levels": mode, level id and one action word, or a start/end phase
// with its timing. One bag is reused, cleared before every report.

#include "platform/DicItems.h"

#include <string>

enum class LevelPhase { start = 0, end = 1, process = 2, win = 3, fail = 4, resurrection = 5 };

class LevelEventReporter {
public:
    static void Report(const std::string& action);
    static void ReportPhase(LevelPhase phase);

    static inline DicItems eventItems;
    // Engine time of the last start report; 0 until one is made in this launch.
    static inline double levelBeginTime = 0;

private:
    static void Begin();
};

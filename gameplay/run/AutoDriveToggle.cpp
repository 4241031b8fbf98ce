/*
 * Flips the stored flag and returns it, touching nothing else.
 */
#include "gameplay/run/AutoDriveToggle.h"

bool AutoDriveToggle::Toggle() {
    ai_open = !ai_open;
    return ai_open;
}

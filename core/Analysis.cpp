/*
 * Blends a tenth of each new frame time into the average.
 */
#include "core/Analysis.h"

#include "engine/time/Time.h"

void Analysis::Awake() { SetEnabled(showframe); }

void Analysis::Update() { smoothedFrameTime += (eng::Time::UnscaledDeltaTime() - smoothedFrameTime) * 0.1f; }

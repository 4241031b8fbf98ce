#pragma once
// Frames-per-second meter over the smoothed unscaled frame time.

#include "engine/scene/Component.h"

#include <string>

class Analysis : public eng::Component {
public:
    int fontSize = 36;
    bool showframe = true;
    std::string version;

    // Infinite before the first frame.
    float FPS() const { return 1.0f / smoothedFrameTime; }

    void Awake() override;
    void Update() override;

private:
    float smoothedFrameTime = 0;
};

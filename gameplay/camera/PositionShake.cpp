#include "gameplay/camera/PositionShake.h"

#include <algorithm>

float PositionShake::Amplitude(float speed) { return std::min(speed * 0.00002f, 0.001f); }
void PositionShake::Awake() {}
void PositionShake::Update() {}

#pragma once
// A traffic car either holds its lane or is moving sideways into the next one.

enum class LaneState { GoingForward = 0, ChangingLane = 1 };

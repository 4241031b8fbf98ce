#pragma once
// Marks the scene object that carries the weather effects; it has no behaviour of its own.

#include "engine/scene/Component.h"

class WeatherMgr : public eng::Component {};

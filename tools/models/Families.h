#pragma once
// The model families; each writes its templates (and the meshes, materials and textures they use)
// for every name the tables give.

#include "tools/models/Model.h"

namespace models {

// Motorbikes with their riders (prefabs/<template_1>), and the glove textures of the hand table.
void WriteBikes(const Context& ctx);
// Traffic cars (prefabs/<namer>).
void WriteCars(const Context& ctx);
// Road pieces with their "_low" twins, tunnels, trains and the END gantry of every location, and
// the sky materials of every weather.
void WriteRoads(const Context& ctx);

}  // namespace models

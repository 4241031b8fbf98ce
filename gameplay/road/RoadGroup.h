#pragma once
// One group of road pieces: a start piece, inner pieces played loopCount times, an end piece.
// Built from one TerrainLotExcelItem row; the piece objects are made once and reused.

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

struct TerrainLotExcelItem;
class M_G_Road;

class RoadGroup {
public:
    RoadGroup() = default;
    // Copies the row's names and flags; a loop count below 1 is logged and taken as 1.
    explicit RoadGroup(const TerrainLotExcelItem& row);

    std::string groupName;
    int loopCount = 1;
    std::string startRoadPartStr;
    std::string endRoadPartStr;
    std::vector<std::string> innerRoadsStr;
    eng::Ref<eng::Transform> startRoadPart;
    eng::Ref<eng::Transform> endRoadPart;
    std::vector<eng::Ref<eng::Transform>> innerRoads;
    bool hasTunnel = false;
    bool hasTrain = false;

    // Creates the start, end and inner pieces through the road, all hidden. False when a piece is
    // missing (the road logs which).
    bool Build(M_G_Road& road);
    // Every piece of the group was created.
    bool IsComplete() const;
};

/*
 * Turns one table row into a group of hidden road pieces. The constructor only copies names and
 * flags; Build then asks the road for one object per name, and IsComplete checks that none is
 * missing.
 */
#include "gameplay/road/RoadGroup.h"

#include "core/Debugger.h"
#include "data/TerrainLotExcelData.h"
#include "engine/scene/GameObject.h"
#include "gameplay/road/M_G_Road.h"

#include <fmt/format.h>

RoadGroup::RoadGroup(const TerrainLotExcelItem& row)
    : groupName(row.groupName), loopCount(row.loopCount), startRoadPartStr(row.startRoadPart),
      endRoadPartStr(row.endRoadPartStr), innerRoadsStr(row.innerRoadsStr), hasTunnel(row.hasTunnel), hasTrain(row.hasTrain) {
    if (loopCount < 1) {
        Debugger::LogWarning(fmt::format("TerrainLotExcelData row {} ({}): loopCount {} below 1, taking 1", row.id, groupName, loopCount));
        loopCount = 1;
    }
}

bool RoadGroup::Build(M_G_Road& road) {
    auto make = [&](const std::string& name) {
        // A null piece is stored as an empty reference and the build goes on, so one pass tries
        // each name of the group before IsComplete decides.
        eng::Transform* piece = road.CreatePiece(groupName, name);
        if (piece) piece->gameObject().SetActive(false);
        return eng::Ref<eng::Transform>(piece);
    };
    startRoadPart = make(startRoadPartStr);
    endRoadPart = make(endRoadPartStr);
    innerRoads.clear();
    innerRoads.reserve(innerRoadsStr.size());
    for (const std::string& name : innerRoadsStr) innerRoads.push_back(make(name));
    return IsComplete();
}

bool RoadGroup::IsComplete() const {
    if (!startRoadPart || !endRoadPart) return false;
    for (const auto& piece : innerRoads)
        if (!piece) return false;
    // The size check makes a group with inner names incomplete until Build has run.
    return innerRoads.size() == innerRoadsStr.size();
}

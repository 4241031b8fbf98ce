/*
 * Fills one road group from its JSON members, key by key; an absent or mistyped member keeps its
 * default without stopping the others.
 */
#include "data/TerrainLotExcelData.h"

void TerrainLotExcelItem::Read(TableReader& r) {
    r.Read("groupName", groupName);
    r.Read("startRoadPart", startRoadPart);
    r.Read("innerRoadsStr", innerRoadsStr);
    r.Read("endRoadPartStr", endRoadPartStr);
    r.Read("tunnelObj", tunnelObj);
    r.Read("hasTunnel", hasTunnel);
    r.Read("trainObj", trainObj);
    r.Read("hasTrain", hasTrain);
    r.Read("loopCount", loopCount);
    r.Read("gfxQuality", gfxQuality);
}

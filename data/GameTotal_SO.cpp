/*
 * Fills the tuning objects from JSON by key. FromJson and Load both lead to ConfigFromJson, which
 * creates a GameTotal_SO with its header defaults, wraps the JSON in a TableReader and calls Read.
 * Read hands lists of records to ReadList, whose element types bring their own Read. The police
 * index is a separate step that must run after policeSpeedConfigs is filled.
 */
#include "data/GameTotal_SO.h"

#include "data/ConfigAsset.h"

void PoliceSpeedConfig::Read(TableReader& r) {
    r.Read("policeSpeed_day", policeSpeed_day);
    r.Read("policeEscNum", policeEscNum);
    r.Read("policeSpeed", policeSpeed);
}

void OtherModesRoads::Read(TableReader& r) {
    r.Read("name", name);
    r.Read("roadsID", roadsID);
}

void TrafficSegment::Read(TableReader& r) {
    r.Read("znName", znName);
    r.Read("segmentName", segmentName);
    r.Read("lanes", lanes);
    r.Read("laneWidth", laneWidth);
    r.Read("hasOppositeLanes", hasOppositeLanes);
    r.Read("oppositeLanes", oppositeLanes);
}

// try_emplace keeps the first index for a day: entries for days 1, 3, 3 give 1 -> 0 and 3 -> 1,
// and index 2 is not recorded. The map holds positions, so reordering the list afterwards makes
// them stale.
void GameTotal_SO::BuildPoliceSpeedIndex() {
    for (size_t i = 0; i < policeSpeedConfigs.size(); ++i) policeSpeedDic.try_emplace(policeSpeedConfigs[i].policeSpeed_day, int(i));
}

// Each member already holds its default when its line runs, so an absent key leaves it alone. The
// keys must match the file's spelling, which is not uniform: "ma_1" but "ma2".
void GameTotal_SO::Read(TableReader& r) {
    // ReadList serves vectors of records that have a Read of their own; vectors of plain numbers
    // go through Read.
    r.ReadList("trafficSegmentTypes", trafficSegmentTypes);
    r.ReadList("otherModesRoads", otherModesRoads);
    r.Read("directionalLight_RoatX", directionalLight_RoatX);
    r.Read("driveOnLeft", driveOnLeft);
    r.Read("endlessUnlockLevelAll", endlessUnlockLevelAll);
    r.Read("timeTrialUnlockLevelAll", timeTrialUnlockLevelAll);
    r.Read("bossUnlockLevelAll", bossUnlockLevelAll);
    r.Read("weatherTest", weatherTest);
    r.Read("endlessUnlockLevel", endlessUnlockLevel);
    r.Read("timeTrialUnlockLevel", timeTrialUnlockLevel);
    r.Read("bossUnlockLevel", bossUnlockLevel);
    r.Read("ms_1", ms_1);
    r.Read("ms_2", ms_2);
    r.Read("ms_3", ms_3);
    r.Read("ms_4", ms_4);
    r.Read("ms_5", ms_5);
    r.Read("hand_1", hand_1);
    r.Read("hand_2", hand_2);
    r.Read("hand_3", hand_3);
    r.Read("brake_1", brake_1);
    r.Read("brake_2", brake_2);
    r.Read("brake_3", brake_3);
    r.Read("EngineTorqueConstant", EngineTorqueConstant);
    r.Read("mSpeedTorqueCoeff", mSpeedTorqueCoeff);
    r.Read("ma_1", ma_1);
    r.Read("ma2", ma2);
    r.Read("curvedTValue", curvedTValue);
    r.Read("curedTimer", curedTimer);
    r.Read("rest_curedTimer", rest_curedTimer);
    r.Read("resetCurvedTValue", resetCurvedTValue);
    r.Read("curved_left", curved_left);
    r.Read("curved_right", curved_right);
    r.Read("curved_up", curved_up);
    r.Read("curved_down", curved_down);
    r.Read("turnSoundPer", turnSoundPer);
    r.ReadList("policeSpeedConfigs", policeSpeedConfigs);
    r.Read("toPlayerDis", toPlayerDis);
    r.Read("spacingObs", spacingObs);
    r.Read("obsAISpeed", obsAISpeed);
    r.Read("obs_guideDis", obs_guideDis);
    r.Read("plane_Dis", plane_Dis);
    r.Read("plane_speed", plane_speed);
    r.Read("plane_r", plane_r);
    r.Read("zy_obs_cd", zy_obs_cd);
    r.Read("zy_plane_cd", zy_plane_cd);
    r.Read("wj_obs_cd", wj_obs_cd);
    r.Read("wj_plane_cd", wj_plane_cd);
    r.Read("occupyingLanes", occupyingLanes);
    r.Read("aiLanesDis", aiLanesDis);
    r.Read("aiCarProbability", aiCarProbability);
}

// For JSON already in memory: a non-object still yields a record, filled with defaults, and not
// null.
std::shared_ptr<GameTotal_SO> GameTotal_SO::FromJson(const nlohmann::json& j, std::string_view source) {
    return ConfigFromJson<GameTotal_SO>(j, source);
}

// Stricter than FromJson: a file that cannot be read, or whose top level is not an object, gives
// null.
std::shared_ptr<GameTotal_SO> GameTotal_SO::Load(const std::filesystem::path& path, std::string& error) {
    return LoadConfigFile<GameTotal_SO>(path, error);
}
